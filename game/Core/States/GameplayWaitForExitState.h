#pragma once

#include <memory>
#include <vector>

#include "Hollin/SceneLoading/LoadScenePayload.h"
#include "Hollin/StateMachine/IStateFactoryOverride.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Stays recorded while the level runs; leaving the level gives state creation back to the project container.
class GameplayWaitForExitState
    : public Hollin::StateMachine::ISubState<std::vector<Hollin::SceneLoading::LoadScenePayload>>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride>>;

    explicit GameplayWaitForExitState(std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride> stateFactoryOverride)
        : _stateFactoryOverride(std::move(stateFactoryOverride))
    {
    }

    Engine::Task<> EnterAsync(std::vector<Hollin::SceneLoading::LoadScenePayload> payload) override
    {
        _loadedScenes = std::move(payload);
        return Engine::CompletedTask();
    }
    Engine::Task<> ExitAsync() override
    {
        if (auto stateFactoryOverride = _stateFactoryOverride.lock())
        {
            stateFactoryOverride->ResetOverrides();
        }
        return Engine::CompletedTask();
    }

private:
    // Weak: the machine records this state, so a strong hold would keep both alive for ever.
    std::weak_ptr<Hollin::StateMachine::IStateFactoryOverride> _stateFactoryOverride;
    std::vector<Hollin::SceneLoading::LoadScenePayload> _loadedScenes;
};
} // namespace Core::States
