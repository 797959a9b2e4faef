#pragma once

#include <memory>

#include "Core/GamePauser/IGamePauser.h"
#include "engine/DI/Injectable.h"

namespace Core::GamePauser
{
// Pauses the level whenever it is enabled; paired with OnDisableUnPause on one object it pauses while shown.
class OnEnablePause : public Engine::DI::Injectable<OnEnablePause>
{
public:
    void Construct(std::shared_ptr<IGamePauser> gamePauser) { _gamePauser = std::move(gamePauser); }

protected:
    // An object enabled before its scene's container injected it has no pauser yet and pauses nothing.
    void OnEnable() override
    {
        if (_gamePauser)
        {
            _gamePauser->Pause(true);
        }
    }

private:
    std::shared_ptr<IGamePauser> _gamePauser;
};
} // namespace Core::GamePauser
