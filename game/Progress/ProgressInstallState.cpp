/*
 * Loads the player's saved progress at boot and puts the services built on it into the container.
 * EnterAsync gathers the installs and waits for them together; each one creates its stores over
 * the container's save writer, awaits their load and only then binds. The save writer and the
 * levels meta are resolved from the container, so both must be available there.
 */
#include "Progress/ProgressInstallState.h"

#include <vector>

#include "Meta/ILevelsMeta.h"
#include "Progress/LevelsProgress.h"
#include "Progress/SavedCurrency.h"
#include "Progress/SavedTalent.h"
#include "Progress/SavedTutorial.h"
#include "Progress/SavedUnit.h"
#include "Progress/SavedUserSettings.h"
#include "Progress/TalentsProgress.h"
#include "Progress/TutorialsProgress.h"
#include "Progress/UnitsProgress.h"
#include "Progress/UserSettings.h"
#include "Progress/Wallet.h"
#include "engine/Async/WhenAll.h"

namespace Progress
{
// The boot's one-record and level stores name their files at compile time, as the list stores do.
static_assert(HasDataInfo<SavedUserSettings> && HasDataInfo<CompletedLevel> && HasDataInfo<LevelStats> &&
              HasDataInfo<UserLevelSelection>);

Engine::Task<> ProgressInstallState::EnterAsync(std::shared_ptr<Engine::DI::Container> container)
{
    // A failure fails the enter once every other install has ended; those stay bound.
    std::vector<Engine::Task<>> installs;
    // Bindings appear in whatever order the loads end, so no install may count on another's
    // service being bound already.
    installs.push_back(BindSimpleProgress<Wallet, SavedCurrency>(container));
    installs.push_back(BindUserSettings(container));
    installs.push_back(BindLevelsProgress(container));
    installs.push_back(BindSimpleProgress<TutorialsProgress, SavedTutorial>(container));
    installs.push_back(BindSimpleProgress<UnitsProgress, SavedUnit>(container));
    installs.push_back(BindSimpleProgress<TalentsProgress, SavedTalent>(container));
    co_await Engine::WhenAll(std::move(installs));
}

Engine::Task<> ProgressInstallState::BindUserSettings(std::shared_ptr<Engine::DI::Container> container)
{
    auto storage = CreateStorage<SavedUserSettings>(*container->Resolve<Engine::SaveWriter>());
    Engine::Task<> load = storage->LoadAsync();
    co_await load;
    // Bound only after the load, so settings created on first request start from the data that was
    // read.
    container->BindInterfacesTo<UserSettings>().WithArguments(storage);
}

Engine::Task<> ProgressInstallState::BindLevelsProgress(std::shared_ptr<Engine::DI::Container> container)
{
    auto& writer = *container->Resolve<Engine::SaveWriter>();
    auto completed = CreateRepository<CompletedLevel>(writer);
    auto stats = CreateRepository<LevelStats>(writer);
    auto selection = CreateStorage<UserLevelSelection>(writer);
    std::vector<Engine::Task<>> loads;
    loads.push_back(completed->LoadAsync());
    loads.push_back(stats->LoadAsync());
    loads.push_back(selection->LoadAsync());
    // LevelsProgress reads all three stores, so it is built only when all are loaded; a failed
    // load throws here and leaves neither interface bound.
    co_await Engine::WhenAll(std::move(loads));

    auto levels =
        std::make_shared<LevelsProgress>(container->Resolve<Meta::ILevelsMeta>(), completed, stats, selection);
    // Both interfaces get the same instance, so a reset through IResetable clears the very object
    // that users of ILevelsProgress hold.
    container->Bind<ILevelsProgress>().FromInstance(levels);
    container->Bind<IResetable>().FromInstance(levels);
}
} // namespace Progress
