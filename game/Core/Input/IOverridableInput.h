#pragma once

#include "Core/Input/IUserInput.h"

namespace Core::Input
{
// Input whose reported pointer position can be replaced.
class IOverridableInput : public virtual IUserInput
{
public:
    // The engine's pointer position, never overridden.
    [[nodiscard]] virtual Engine::Vector3 RealMousePosition() const = 0;
    virtual void OverrideMousePosition(Engine::Vector3 position) = 0;
    virtual void ResetMousePositionOverride() = 0;
};
} // namespace Core::Input
