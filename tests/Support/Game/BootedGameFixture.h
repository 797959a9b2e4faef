#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Core/ActionStage/FightView.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Support/RuntimeFixture.h"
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
// level. Each test gets a fresh data folder, so it plays as a first-time player.
class BootedGameFixture : public RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        Content::RegisterBootContent();
        PrepareDataFolder(Data->Path());
        Boot::GameStart::Start(false);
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
