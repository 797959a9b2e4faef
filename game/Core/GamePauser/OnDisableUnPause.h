/*
 * Calls Pause(false) on the injected pauser from OnDisable, which also lifts a pause that
 * something else requested.
 */
#pragma once

#include <memory>

#include "Core/GamePauser/IGamePauser.h"
#include "engine/DI/Injectable.h"

namespace Core::GamePauser
{
// Resumes the level whenever it is disabled.
class OnDisableUnPause : public Engine::DI::Injectable<OnDisableUnPause>
{
public:
    void Construct(std::shared_ptr<IGamePauser> gamePauser) { _gamePauser = std::move(gamePauser); }

protected:
    void OnDisable() override
    {
        // When disabled before injection there is no pauser yet, and nothing is resumed.
        if (_gamePauser)
        {
            _gamePauser->Pause(false);
        }
    }

private:
    std::shared_ptr<IGamePauser> _gamePauser;
};
} // namespace Core::GamePauser
