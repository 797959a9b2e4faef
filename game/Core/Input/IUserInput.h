#pragma once

#include "engine/Input/KeyCode.h"
#include "engine/Math/Vector3.h"

namespace Core::Input
{
// Pointer and keyboard input as gameplay reads it; a paused level reads buttons and keys as idle.
class IUserInput
{
public:
    virtual ~IUserInput() = default;
    [[nodiscard]] virtual bool GetMouseButtonDown(int button) const = 0;
    [[nodiscard]] virtual bool GetMouseButtonUp(int button) const = 0;
    [[nodiscard]] virtual bool GetMouseButton(int button) const = 0;
    [[nodiscard]] virtual bool GetKey(Engine::KeyCode key) const = 0;
    [[nodiscard]] virtual Engine::Vector3 MousePosition() const = 0;
    virtual void OnPaused() = 0;
    virtual void OnUnPaused() = 0;
};
} // namespace Core::Input
