/*
 * Runs the install steps of the boot strictly one after another, entering states on the state
 * machine and binding services into the container between them. Each awaited step ends before the
 * next begins, and the progress marks climb from 0.1 to 0.5 as they finish. The economy hook adds
 * the ad product managers to the same container.
 */
#include "Boot/BootstrapState.h"

#include "Boot/BootSceneLoadingState.h"
#include "Core/LevelStarter/LevelStartersInstaller.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Hollin/Ads/Base/ProductManagers/AdsProductManagersInstaller.h"
#include "Hollin/Ads/Boot/AdsInstallState.h"
#include "Hollin/Analytics/Boot/AnalyticsInstallState.h"
#include "Hollin/Analytics/Boot/DebugEventsSender.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Installers/TutorialsInstaller.h"
#include "engine/Async/Awaiters.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"

namespace Boot
{
Engine::Task<> BootstrapState::InstallAdditionalComponents()
{
    // Entered first, so that the loading screen is up before the long installs below.
    co_await StateMachine().Enter<BootSceneLoadingState>();
    Hollin::Analytics::AnalyticsInstallState::PreInstallComponents(Container());
    Container().Bind<Hollin::Analytics::DebugEventsSender>().FromInstance(
        Container().Instantiate<Hollin::Analytics::DebugEventsSender>());
    // A listener that subscribes during these two frames still receives the first mark, 0.1.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    RaiseProgress(0.1f);
    co_await Glyphic::AddressablesGlyLoader::GlyphicInitializer::InitializeAsync();
    RaiseProgress(0.15f);
    co_await StateMachine().Enter<Hollin::Ads::AdsInstallState>();
    RaiseProgress(0.3f);
    // The base class installs its own components between ads (0.3) and analytics (0.4).
    co_await BaseBootState::InstallAdditionalComponents();
    RaiseProgress(0.4f);
    co_await StateMachine().Enter<Hollin::Analytics::AnalyticsInstallState>();
    Core::LevelStarter::LevelStartersInstaller().InstallBindings(Container());
    Tutorials::Installers::TutorialsInstaller().InstallBindings(Container());
    RaiseProgress(0.5f);
}

void BootstrapState::OnBeforeEconomyInstall()
{
    Hollin::Ads::AdsProductManagersInstaller::Install(Container());
}

void BootstrapState::RaiseProgress(float progress)
{
    if (_progressChanged.HasSubscribers())
    {
        _progressChanged.Raise(progress);
    }
}
} // namespace Boot
