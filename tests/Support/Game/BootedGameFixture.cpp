/*
 * Boots the whole game without a display, walks it to the main menu or into a level, and takes it
 * down again. SetUp and Relaunch both end in BootGame, which clears process-wide state, registers
 * the content, lets the test lay out the data folder and then starts the game. Waiting is done by
 * stepping frames until a condition holds, with a limit of 600.
 */
#include "Support/Game/BootedGameFixture.h"

#include <iostream>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Core/ActionStage/FightView.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Support/Game/SeededSaves.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/Storage/SaveWriter.h"
#include "scenes/BootContent.h"

namespace Testing
{
void BootedGameFixture::SetUp()
{
    RuntimeFixture::SetUp();
    if (!CompletedTutorials.empty())
    {
        SaveCompletedTutorials(CompletedTutorials);
    }
    BootGame();
}

void BootedGameFixture::BootGame()
{
    // These resets come first because the project container and the boot flags belong to the
    // process, not to the fixture, so a second boot would otherwise meet what the first one left.
    Engine::DI::Container::ResetProject();
    Boot::GameBoot::ResetInitialized();
    Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
    Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
    Content::RegisterBootContent();
    // Called right before the start, so the files it writes are in place when the game begins to
    // run on the folder.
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

void BootedGameFixture::Relaunch()
{
    // Pending saves are written out before the old run is dropped, as the next run starts from the
    // same folder.
    Engine::SaveWriter::Shared().Flush();
    Engine::DI::Container::ResetProject();
    // Reset separately so that the old runtime is destroyed before the new one is constructed; a
    // plain assignment would have both alive for a moment.
    Runtime.reset();
    Runtime = std::make_unique<Engine::Runtime>();
    // Scene pointed into the destroyed runtime, so it is set again before the boot.
    Scene = &Runtime->CreateScene("Test");
    Runtime->SetActiveScene(Scene);
    BootGame();
}

void BootedGameFixture::TearDown()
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
    // Lets go of the fixture's own reference, so that it does not keep the service alive past the
    // container reset.
    service.reset();
    Engine::SaveWriter::Shared().Flush();
    Engine::DI::Container::ResetProject();
    RuntimeFixture::TearDown();
}

Core::ActionStage::FightView* BootedGameFixture::Fight()
{
    auto fights = Engine::Runtime::Instance().FindObjectsOfType<Core::ActionStage::FightView>(true);
    return fights.empty() ? nullptr : fights.front();
}

bool BootedGameFixture::StartLevel()
{
    Project().Resolve<Core::LevelStarter::GameplayLevelStarter>()->StartSelectedLevel(false);
    // Publisher() gives null until the Gameplay scene has its container, so polling may begin
    // before that scene exists. The result is false when stage 1 is not reached in time.
    return StepUntil(
        []
        {
            auto publisher = Publisher();
            return publisher && publisher->StageNumber() >= 1;
        },
        600);
}
} // namespace Testing
