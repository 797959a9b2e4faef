#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Core::GamePauser
{
class IGamePauser;
}

namespace Engine
{
class Toggle;
}

namespace Cheats::CoreCheats
{
// Pauses and resumes the running level; shows the pause as it is each time it is enabled.
class PauseToggle : public Engine::DI::Injectable<PauseToggle>
{
public:
    void Construct(std::shared_ptr<Core::GamePauser::IGamePauser> pauser) { _pauser = std::move(pauser); }
    void SetToggle(Engine::Ref<Engine::Toggle> toggle) { _toggle = std::move(toggle); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnToggled(bool isOn);

    Engine::Ref<Engine::Toggle> _toggle;
    std::shared_ptr<Core::GamePauser::IGamePauser> _pauser;
};
} // namespace Cheats::CoreCheats
