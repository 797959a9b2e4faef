#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Core/ActionStage/FightView.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Support/Game/SeededSaves.h"
#include "Support/RuntimeFixture.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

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

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        if (!CompletedTutorials.empty())
        {
            SaveCompletedTutorials(CompletedTutorials);
        }
        BootGame();
    }

    // Starts the game on the data folder as it stands; with WaitForMenu, steps until the menu is in front.
    void BootGame()
    {
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        Content::RegisterBootContent();
        PrepareDataFolder(Data->Path());
        Boot::GameStart::Start(false);
        if (!WaitForMenu)
        {
            return;
        }
        // The menu is in front once the start-up loading screen has gone.
        ASSERT_TRUE(StepUntil(
            []
            {
                auto& scenes = Engine::SceneManager::Current();
                auto* active = scenes.ActiveScene();
                return active != nullptr && active->Name() == "MainMenu" &&
                       scenes.FindScene("LoadingScreen Default") == nullptr;
            },
            600));
    }

    // Ends this run (pending saves written) and starts the game again on the same data folder.
    void Relaunch()
    {
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        Runtime.reset();
        Runtime = std::make_unique<Engine::Runtime>();
        Scene = &Runtime->CreateScene("Test");
        Runtime->SetActiveScene(Scene);
        BootGame();
    }

    // Lays out the player's files before the game starts on them (a returning player, a damaged folder).
    virtual void PrepareDataFolder(const std::filesystem::path& /*dataFolder*/) {}

    void TearDown() override
    {
        if (HasFailure())
        {
            for (const auto& entry : Log->Entries())
            {
                std::cerr << "log: " << entry.Message << "\n";
            }
        }
        // A tutorial still waiting for the player would keep its run, and what it holds, alive past the test.
        auto service = Project().TryResolve<Tutorials::Service::ITutorialsService>();
        if (service && service->IsTutorialRunning())
        {
            Project().Resolve<Tutorials::Service::ITutorialSkipper>()->SkipCurrent();
            StepUntil([&] { return !service->IsTutorialRunning(); }, 600);
        }
        service.reset();
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        RuntimeFixture::TearDown();
    }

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
    [[nodiscard]] static Core::ActionStage::FightView* Fight()
    {
        auto fights = Engine::Runtime::Instance().FindObjectsOfType<Core::ActionStage::FightView>(true);
        return fights.empty() ? nullptr : fights.front();
    }

    // Starts the selected level (level 1 for a new player) and steps until its first Prepare is published.
    bool StartLevel()
    {
        Project().Resolve<Core::LevelStarter::GameplayLevelStarter>()->StartSelectedLevel(false);
        return StepUntil(
            []
            {
                auto publisher = Publisher();
                return publisher && publisher->StageNumber() >= 1;
            },
            600);
    }
};
} // namespace Testing
