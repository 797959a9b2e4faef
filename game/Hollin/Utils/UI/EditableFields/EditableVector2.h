#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"

namespace Hollin::Utils
{
class EditableFloatField;

// Two fields edited as one vector: an edit of either reports both, each parsed again from its text.
class EditableVector2 : public Engine::Component
{
public:
    using Callback = std::function<void(Engine::Vector2)>;

    void SetFields(Engine::Ref<EditableFloatField> x, Engine::Ref<EditableFloatField> y)
    {
        _x = std::move(x);
        _y = std::move(y);
    }

    void Init(Engine::Vector2 value, Callback onChanged);

private:
    void OnFieldChanged();

    Engine::Ref<EditableFloatField> _x;
    Engine::Ref<EditableFloatField> _y;
    Callback _onChanged;
};
} // namespace Hollin::Utils
