#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"

namespace Core::ActionStage
{
class FightView;
}

namespace Testing
{
// The real game booted headless on the built content, up to its main menu, with helpers to reach into a running
// level. Each test gets a fresh data folder, so it plays as a new player who has finished the first-launch
// tutorial (a fixture that plays the first launch itself clears CompletedTutorials and WaitForMenu).
class BootedGameFixture : public RuntimeFixture
{
protected:
    // Saved before the boot: the tutorials the player has finished.
    std::vector<std::string> CompletedTutorials{"FirstEnter"};
    // Steps the boot until the menu is in front.
    bool WaitForMenu = true;

    void SetUp() override;

    // Starts the game on the data folder as it stands; with WaitForMenu, steps until the menu is in front.
    void BootGame();

    // Ends this run (pending saves written) and starts the game again on the same data folder.
    void Relaunch();

    // Lays out the player's files before the game starts on them (a returning player, a damaged folder).
    virtual void PrepareDataFolder(const std::filesystem::path& /*dataFolder*/) {}

    void TearDown() override;

    [[nodiscard]] static Engine::DI::Container& Project() { return Engine::DI::Container::Project(); }
    [[nodiscard]] static Engine::Scene* LoadedScene(const std::string& name)
    {
        return Engine::SceneManager::Current().FindScene(name);
    }
    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> SceneContainer(const std::string& name)
    {
        auto* scene = LoadedScene(name);
        return scene != nullptr ? scene->GetAttachment<Engine::DI::Container>() : nullptr;
    }
    [[nodiscard]] static std::shared_ptr<Core::GameLoop::GameplayStatePublisher> Publisher()
    {
        auto container = SceneContainer("Gameplay");
        return container ? container->TryResolve<Core::GameLoop::GameplayStatePublisher>() : nullptr;
    }
    [[nodiscard]] static Core::ActionStage::FightView* Fight();

    // Starts the selected level (level 1 for a new player) and steps until its first Prepare is published.
    bool StartLevel();
};
} // namespace Testing
