/*
 * Listens to state changes, to the progress of the state being followed and to the loading screen,
 * and writes what it sees into the shared statistics. One publisher is followed at a time, and a
 * new one replaces the last.
 */
#include "Hollin/Analytics/DebugEventsSender.h"

#include "Boot/ILoadingProgressPublisher.h"
#include "Hollin/Analytics/AnalyticsStats.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"

namespace Hollin::Analytics
{
DebugEventsSender::DebugEventsSender(std::shared_ptr<SceneLoading::LoadingScreen> loadingScreen,
                                     std::shared_ptr<StateMachine::IStateMachine> stateMachine,
                                     std::shared_ptr<AnalyticsStats> stats)
    : _loadingScreen(std::move(loadingScreen)), _stateMachine(std::move(stateMachine)), _stats(std::move(stats))
{
    _enteringToken =
        _stateMachine->Entering().Add([this](const std::shared_ptr<StateMachine::IState>& s) { OnStateEntering(s); });
    _hidingToken = _loadingScreen->Hiding().Add([this] { OnLoadingScreenHiding(); });
    // The current state was entered before this subscription existed, so it is handed over
    // directly.
    OnStateEntering(_stateMachine->CurrentState());
}

DebugEventsSender::~DebugEventsSender()
{
    // The handlers capture this, so they must be gone before the object is.
    _stateMachine->Entering().Remove(_enteringToken);
    _loadingScreen->Hiding().Remove(_hidingToken);
    StopFollowing();
}

void DebugEventsSender::OnStateEntering(const std::shared_ptr<StateMachine::IState>& state)
{
    auto* publisher = dynamic_cast<Boot::ILoadingProgressPublisher*>(state.get());
    if (publisher == nullptr)
    {
        // A state without progress, or a null one, leaves the publisher followed so far in place.
        return;
    }
    StopFollowing();
    _followed = state;
    _progressToken = publisher->ProgressChanged().Add([this](float progress) { OnProgressChanged(progress); });
}

void DebugEventsSender::OnProgressChanged(float progress)
{
    for (size_t i = 0; i < kMarks.size(); ++i)
    {
        // One report can pass several marks: a first progress of 0.35 records 0.15 and 0.3, and a
        // later 0.2 adds nothing.
        if (!_reached[i] && progress >= kMarks[i])
        {
            _reached[i] = true;
            _stats->LoadingMarks.push_back(kMarks[i]);
        }
    }
}

void DebugEventsSender::OnLoadingScreenHiding()
{
    _stats->FirstLoadingScreenHidden = true;
    _loadingScreen->Hiding().Remove(_hidingToken);
    _hidingToken = {};
}

void DebugEventsSender::StopFollowing()
{
    if (auto* publisher = dynamic_cast<Boot::ILoadingProgressPublisher*>(_followed.get()))
    {
        publisher->ProgressChanged().Remove(_progressToken);
    }
    _followed.reset();
}
} // namespace Hollin::Analytics
