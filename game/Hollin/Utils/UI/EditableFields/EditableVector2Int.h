#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2Int.h"

namespace Hollin::Utils
{
class EditableIntField;

// Two fields edited as one vector: an edit of either reports both, each parsed again from its text.
class EditableVector2Int : public Engine::Component
{
public:
    using Callback = std::function<void(Engine::Vector2Int)>;

    void SetFields(Engine::Ref<EditableIntField> x, Engine::Ref<EditableIntField> y)
    {
        _x = std::move(x);
        _y = std::move(y);
    }

    void Init(Engine::Vector2Int value, Callback onChanged);

private:
    void OnFieldChanged();

    Engine::Ref<EditableIntField> _x;
    Engine::Ref<EditableIntField> _y;
    Callback _onChanged;
};
} // namespace Hollin::Utils
