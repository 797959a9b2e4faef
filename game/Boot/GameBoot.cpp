/*
 * Starts the game from the first GameBoot that wakes: settings first, then the install state, then
 * the state that picks the first scene. The static flags are shared by every instance, so a later
 * Awake does nothing until they are reset.
 */
#include "Boot/GameBoot.h"

#include "Boot/AppSettings.h"
#include "Boot/BootstrapState.h"
#include "Boot/FirstSceneSelectionState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/Core/Kind.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Log/Log.h"

namespace Boot
{
Engine::DI::Container& GameBoot::Container()
{
    return Engine::DI::Container::Project();
}

void GameBoot::Awake()
{
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    AppSettings::Init();
    auto stateMachine = Container().Resolve<Hollin::StateMachine::IStateMachine>();
    _runtime = Container().Resolve<Engine::Runtime>().get();
    RunBootStates(std::move(stateMachine)).Forget();
}

Engine::Task<> GameBoot::RunBootStates(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
{
    // The end of the awaited enter is not taken as success: only an Entered event carrying a
    // BootstrapState sets this flag.
    bool booted = false;
    auto bootedSubscription = stateMachine->Entered().Subscribe(
        [&booted](const std::shared_ptr<Hollin::StateMachine::IState>& state)
        { booted = booted || Engine::KindCast<BootstrapState>(state.get()) != nullptr; });
    co_await stateMachine->Enter<BootstrapState>();
    // The handler refers to a local variable, so it is dropped as soon as the answer is known.
    bootedSubscription.Reset();
    if (!booted)
    {
        // A half-installed game would sit on its loading screen for ever with services missing: stop instead.
        Engine::Log::Error("The boot failed: the game cannot start.");
        _failed = true;
        _runtime->Quit();
        co_return;
    }
    co_await stateMachine->Enter<FirstSceneSelectionState>();
}
} // namespace Boot
