/*
 * Declares a listener that lives on three event subscriptions, one of which moves from state to
 * state. Each token belongs to one event and is needed to remove its handler, so a token must not
 * be overwritten while its handler is still attached.
 */
#pragma once

#include <array>
#include <memory>

#include "Hollin/Analytics/AnalyticsStats.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"

namespace Hollin::Analytics
{
// Follows the boot's loading progress and the first loading-screen hide, and counts them once each.
class DebugEventsSender
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<SceneLoading::LoadingScreen>,
                                    std::shared_ptr<StateMachine::IStateMachine>, std::shared_ptr<AnalyticsStats>>;

    // Ascending, so marks passed by one report are recorded in rising order.
    static constexpr std::array<float, 4> kMarks{0.15f, 0.3f, 0.4f, 0.5f};

    DebugEventsSender(std::shared_ptr<SceneLoading::LoadingScreen> loadingScreen,
                      std::shared_ptr<StateMachine::IStateMachine> stateMachine, std::shared_ptr<AnalyticsStats> stats);
    ~DebugEventsSender();
    // A copy would share the tokens while the handlers still pointed at the first object.
    DebugEventsSender(const DebugEventsSender&) = delete;
    DebugEventsSender& operator=(const DebugEventsSender&) = delete;

private:
    void OnStateEntering(const std::shared_ptr<StateMachine::IState>& state);
    void OnProgressChanged(float progress);
    void OnLoadingScreenHiding();
    void StopFollowing();

    std::shared_ptr<SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<StateMachine::IStateMachine> _stateMachine;
    std::shared_ptr<AnalyticsStats> _stats;
    // Owned, so the publisher is still alive when its handler is removed.
    std::shared_ptr<StateMachine::IState> _followed;
    Engine::EventToken _enteringToken;
    Engine::EventToken _hidingToken;
    Engine::EventToken _progressToken;
    // Same index as kMarks; not reset when another state is followed.
    std::array<bool, kMarks.size()> _reached{};
};
} // namespace Hollin::Analytics
