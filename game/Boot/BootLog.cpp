/*
 * Subscribes log writers to the state machine and the loading screen, then logs the application
 * settings once. Attach resolves the state machine, the loading screen and the runtime, so the
 * container must be able to supply them by then. After that the events drive the output, and
 * states that publish loading progress get a subscription of their own as they are entered.
 */
#include "Boot/BootLog.h"

#include <cmath>

#include <fmt/format.h>

#include "Hollin/SceneLoading/ILoadingProgressPublisher.h"
#include "Hollin/SceneLoading/LoadingProgressView.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "engine/Core/Kind.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Log/Log.h"

namespace Boot
{
namespace
{
using Hollin::StateMachine::IState;

// Names the state by its runtime type, not by the interface; state is dereferenced and must not be
// null.
std::string Describe(const std::shared_ptr<IState>& state)
{
    return Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state));
}
} // namespace

void BootLog::Attach(Engine::DI::Container& container)
{
    auto machine = container.Resolve<Hollin::StateMachine::IStateMachine>();
    // The handler is stored in the machine's own event, so capturing the shared pointer would make
    // the machine keep itself alive.
    auto* raw = machine.get();
    machine->Entering().Add(
        [raw](const std::shared_ptr<IState>& state)
        {
            std::string recorded;
            // The sub state count is added only if the machine is a SubStateMachine and the
            // entered state is already its current one, which marks a root state.
            if (auto* sub = Engine::KindCast<Hollin::StateMachine::SubStateMachine>(raw);
                sub != nullptr && raw->CurrentState() == state)
            {
                recorded = fmt::format(" (root state; sub states recorded: {})", sub->SubStates().size());
            }
            Engine::Log::Info("Entering " + Describe(state) + recorded);
            if (auto* publisher = Engine::KindCast<Hollin::SceneLoading::ILoadingProgressPublisher>(state.get()))
            {
                publisher->ProgressChanged().Add(
                    [](float progress)
                    {
                        Engine::Log::Info(
                            fmt::format("Loading progress {} ({})", progress,
                                        Hollin::SceneLoading::LoadingProgressView::PercentText(progress)));
                    });
            }
        });
    machine->Entered().Add([](const std::shared_ptr<IState>& state)
                           { Engine::Log::Info("Entered " + Describe(state)); });
    auto loadingScreen = container.Resolve<Hollin::SceneLoading::LoadingScreen>();
    loadingScreen->Shown().Add([] { Engine::Log::Info("Loading screen shown"); });
    loadingScreen->Hiding().Add([] { Engine::Log::Info("Loading screen hiding"); });
    loadingScreen->Hidden().Add([] { Engine::Log::Info("Loading screen hidden"); });
    // Shows the values as they are at this moment, so settings applied after Attach do not appear.
    const auto& settings = container.Resolve<Engine::Runtime>()->Settings();
    Engine::Log::Info(fmt::format("Application settings: vsync {}, {} fps, multi-touch {}, run in background {}",
                                  settings.VSyncCount, settings.TargetFrameRate,
                                  settings.MultiTouchEnabled ? "on" : "off", settings.RunInBackground ? "on" : "off"));
}
} // namespace Boot
