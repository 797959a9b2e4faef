#pragma once

#include "Core/Input/IOverridableInput.h"

namespace Core::Input
{
// The engine's input of this frame; while paused every button and key reads false and the pointer stays live.
class PauseableUserInput : public IOverridableInput, public virtual IUserInput
{
public:
    [[nodiscard]] Engine::Vector3 RealMousePosition() const override;
    void OverrideMousePosition(Engine::Vector3 position) override;
    void ResetMousePositionOverride() override { _mouseOverrided = false; }

    [[nodiscard]] bool GetMouseButtonDown(int button) const override;
    [[nodiscard]] bool GetMouseButtonUp(int button) const override;
    [[nodiscard]] bool GetMouseButton(int button) const override;
    [[nodiscard]] bool GetKey(Engine::KeyCode key) const override;
    [[nodiscard]] Engine::Vector3 MousePosition() const override;
    void OnPaused() override { _paused = true; }
    void OnUnPaused() override { _paused = false; }

private:
    bool _paused = false;
    bool _mouseOverrided = false;
    Engine::Vector3 _overridedMousePos;
};
} // namespace Core::Input
