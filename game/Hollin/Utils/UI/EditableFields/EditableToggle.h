#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class Toggle;
}

namespace Hollin::Utils
{
// A debug switch: every change by the user reports the new state.
class EditableToggle : public Engine::Component
{
public:
    using Callback = std::function<void(bool)>;

    void SetToggle(Engine::Ref<Engine::Toggle> toggle) { _toggle = std::move(toggle); }

    // Sets the switch without reporting it.
    void Init(bool value, Callback onChanged);

protected:
    void Awake() override;

private:
    void OnToggleChanged(bool isOn);

    Engine::Ref<Engine::Toggle> _toggle;
    Callback _onChanged;
};
} // namespace Hollin::Utils
