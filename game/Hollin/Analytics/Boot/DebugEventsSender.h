#pragma once

#include <memory>

#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Made by the boot right after the statistics are bound; resolving them here counts the launch before anything
// else of the game runs. It sends no events.
class DebugEventsSender
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<SceneLoading::LoadingScreen>,
                                    std::shared_ptr<StateMachine::IStateMachine>, std::shared_ptr<AnalyticsStats>>;

    DebugEventsSender(std::shared_ptr<SceneLoading::LoadingScreen> loadingScreen,
                      std::shared_ptr<StateMachine::IStateMachine> stateMachine, std::shared_ptr<AnalyticsStats> stats)
        : _loadingScreen(std::move(loadingScreen)), _stateMachine(std::move(stateMachine)), _stats(std::move(stats))
    {
    }

private:
    std::shared_ptr<SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<AnalyticsStats> _stats;
};
} // namespace Hollin::Analytics
