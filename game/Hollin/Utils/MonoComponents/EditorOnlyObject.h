#pragma once

#include <string_view>

#include "engine/Core/Component.h"

namespace Hollin::Utils
{
// Marks an object that exists for editing only: in the running game it removes its whole object.
class EditorOnlyObject : public Engine::Component
{
public:
    static constexpr std::string_view kTag = "EditorOnly";

    void SetDestroyOnStart(bool destroyOnStart) { _destroyOnStart = destroyOnStart; }

protected:
    void Awake() override;

private:
    bool _destroyOnStart = true;
};
} // namespace Hollin::Utils
