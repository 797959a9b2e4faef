#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"
#include "Core/GameLoop/GameplayStage.h"
#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Analytics/Base/EventData/MissionEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Utils/UI/LockableButtonView.h"
#include "Progress/ITutorialStep.h"
#include "Progress/ITutorialsProgress.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/Game/TutorialPlayer.h"
#include "Support/UiDriver.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/SoftTutorial/FirstEnterSoftTutorial.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Random/Random.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/Button.h"

namespace
{
using Core::GameGrid::GearItem;
using Core::GameLoop::GameplayStage;
using Testing::TutorialPlayer;

// A first launch on an empty data folder: the guided first level, played headless through the pointer only.
class FirstEnterTutorialTests : public Testing::BootedGameFixture
{
protected:
    FirstEnterTutorialTests()
    {
        CompletedTutorials.clear();
        WaitForMenu = false;
    }

    void SetUp() override
    {
        Engine::Random::InitState(20261229);
        BootedGameFixture::SetUp();
        Driver = std::make_unique<Testing::UiDriver>(*Runtime);
        ASSERT_TRUE(StepUntil(
            []
            { return Engine::DI::Container::Project().TryResolve<Tutorials::Service::ITutorialEvents>() != nullptr; },
            600));
        auto events = Project().Resolve<Tutorials::Service::ITutorialEvents>();
        events->StepStarted().Add([this](const Progress::ITutorialStep& step) { Step = step.Number(); });
        Project().Resolve<Hollin::Analytics::IAnalyticsService>()->Quarlo().BeforeSendingEvent().Add(
            [this](const Hollin::Analytics::EventDataPtr& event)
            {
                auto* mission = dynamic_cast<const Hollin::Analytics::MissionEventData*>(event.get());
                if (mission != nullptr && mission->MissionName() == "tutorial_1")
                {
                    MissionEvents.push_back(event->EventName() + " " + mission->MissionName());
                }
            });
    }

    // Steps until the step has begun and the overlay shows the given number of holes, watching that the menu
    // never loads meanwhile.
    bool WaitForStep(int step, size_t holes, int frames = 1200)
    {
        bool reached = StepUntil(
            [&]
            {
                MenuSeen = MenuSeen || LoadedScene("MainMenu") != nullptr;
                return Step == step && TutorialPlayer::Holes().size() == holes && TutorialPlayer::FingerShown();
            },
            frames);
        // The holes shrink to their size in 0.2 s.
        StepFrames(15);
        return reached;
    }

    void DragFirstHoleToSecond()
    {
        auto holes = TutorialPlayer::Holes();
        ASSERT_EQ(holes.size(), 2u);
        Driver->Drag(TutorialPlayer::HoleCenter(*holes[0]), TutorialPlayer::HoleCenter(*holes[1]), 12);
        StepFrames(2);
    }

    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> Gameplay() { return SceneContainer("Gameplay"); }

    // Drags the first offered gear onto free cells of the board (where a player would choose to put it).
    void DragFirstOfferedGearToFreeCells()
    {
        auto spawner = Gameplay()->Resolve<Core::GameGrid::GearSpawner>();
        auto gears = spawner->SortingRoot().Gears();
        ASSERT_FALSE(gears.empty());
        GearItem& gear = *gears.front();
        Core::GameGrid::GridPointList points;
        ASSERT_TRUE(Gameplay()->Resolve<Core::GameGrid::IGridPlacement>()->FindRandPlacementForItem(
            gear.GetLocalCoords(), points));
        Engine::Vector3 centre;
        for (const auto& point : points)
        {
            centre = centre + point->Position() * (1.0f / static_cast<float>(points.size()));
        }
        Driver->Drag(TutorialPlayer::BoardScreenPoint(gear.Collider()->GetBounds().center),
                     TutorialPlayer::BoardScreenPoint(centre), 12);
        StepFrames(2);
    }

    void ClickBuyButtonOfFirstUnit()
    {
        auto cells = Engine::Runtime::Instance().FindObjectsOfType<Ui::InGame::CharacterBuyCell>();
        ASSERT_FALSE(cells.empty());
        auto* button = cells.front()->ButtonBuy();
        ASSERT_NE(button, nullptr);
        Engine::Canvas::ForceUpdateCanvases();
        Driver->ClickAt(Testing::UiDriver::ScreenCenter(dynamic_cast<Engine::RectTransform&>(button->GetTransform())));
    }

    [[nodiscard]] static bool WinShown()
    {
        auto screens = Engine::Runtime::Instance().FindObjectsOfType<Ui::InGame::WinScreen>();
        return !screens.empty() && screens.front()->GetGameObject().ActiveInHierarchy();
    }

    [[nodiscard]] static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // After a tutorial that stopped early the first level must play as an ordinary one: nothing locked, no gear
    // dead, the fight not held, the play button taking the wave to its fight.
    static void ExpectAnOrdinaryLevel()
    {
        for (auto* lockable : Engine::Runtime::Instance().FindObjectsOfType<Hollin::Utils::LockableButtonView>(true))
        {
            EXPECT_TRUE(lockable->Button()->IsInteractable()) << lockable->GetGameObject().Name();
        }
        auto gameplay = Gameplay();
        auto spawner = gameplay->Resolve<Core::GameGrid::GearSpawner>();
        for (auto* gear : spawner->SortingRoot().Gears())
        {
            EXPECT_FALSE(gear->BlockedTutorial());
        }
        EXPECT_TRUE(gameplay->Resolve<Core::GameGrid::IGridPlacement>()->CanTake());
        auto* overlay = TutorialPlayer::Overlay();
        EXPECT_TRUE(overlay == nullptr || TutorialPlayer::Holes().empty());
        EXPECT_FALSE(TutorialPlayer::FingerShown());
    }

    std::unique_ptr<Testing::UiDriver> Driver;
    int Step = 0;
    bool MenuSeen = false;
    std::vector<std::string> MissionEvents;
};

TEST_F(FirstEnterTutorialTests, AFirstLaunchPlaysTheGuidedLevelThroughInputToTheWinAndNeverAgain)
{
    auto service = Project().Resolve<Tutorials::Service::ITutorialsService>();
    EXPECT_TRUE(service->IsTutorialRunning());

    // Step 1: under the covers, only the "V2" gear and its two target cells show; the drag places it.
    ASSERT_TRUE(WaitForStep(1, 2));
    EXPECT_EQ(LoadedScene("LoadingScreen Default"), nullptr) << "the steps start once the loading screen is gone";
    auto pointsManager = Gameplay()->Resolve<Core::GameGrid::IGridPointsManager>();
    const size_t placedAtStart = pointsManager->GetAllItems().size();
    DragFirstHoleToSecond();

    // Step 2: the corner gear the same way.
    ASSERT_TRUE(WaitForStep(2, 2));
    EXPECT_EQ(pointsManager->GetAllItems().size(), placedAtStart + 1);
    DragFirstHoleToSecond();

    // Step 3: one hole on the play button; a tap inside starts the wave.
    ASSERT_TRUE(WaitForStep(3, 1));
    EXPECT_EQ(pointsManager->GetAllItems().size(), placedAtStart + 2);
    Driver->ClickAt(TutorialPlayer::HoleCenter(*TutorialPlayer::Holes().front()));
    auto publisher = Publisher();
    ASSERT_TRUE(StepUntil([&] { return publisher->CurrentStage() == GameplayStage::Action; }, 10));

    // Step 4: no cover; the finger shows the unit to buy, the purchase spawns it.
    ASSERT_TRUE(WaitForStep(4, 0));
    ClickBuyButtonOfFirstUnit();

    // Step 5: after the first wave, the new "V2" merges onto the first one.
    ASSERT_TRUE(WaitForStep(5, 2, 60 * 90));
    EXPECT_EQ(publisher->CurrentStage(), GameplayStage::Prepare);
    DragFirstHoleToSecond();
    bool merged = false;
    for (auto* gear : Core::GameGrid::PointsManagerExtensions::GetItems<GearItem>(*pointsManager))
    {
        merged = merged || (gear->Config().Form().Id() == "V2" && gear->Level() == 2);
    }
    EXPECT_TRUE(merged) << "the second V2 merged into a level-2 gear";

    // Steps 6 and 7: the first offered gear, anywhere on the board.
    ASSERT_TRUE(WaitForStep(6, 0));
    DragFirstOfferedGearToFreeCells();
    ASSERT_TRUE(WaitForStep(7, 0));
    DragFirstOfferedGearToFreeCells();

    // Step 8: the reroll button in a hole of an untinted cover.
    ASSERT_TRUE(WaitForStep(8, 1));
    Driver->ClickAt(TutorialPlayer::HoleCenter(*TutorialPlayer::Holes().front()));
    ASSERT_TRUE(StepUntil([&] { return !service->IsTutorialRunning(); }, 60));
    EXPECT_FALSE(MenuSeen) << "a first launch never passes through the menu";
    for (auto* lockable : Engine::Runtime::Instance().FindObjectsOfType<Hollin::Utils::LockableButtonView>(true))
    {
        EXPECT_TRUE(lockable->Button()->IsInteractable()) << lockable->GetGameObject().Name();
    }

    // The level goes on as an ordinary one; the soft hint keeps pointing at an affordable unit in Action.
    ASSERT_TRUE(Driver->Click("PlayButton"));
    auto hints = Engine::Runtime::Instance().FindObjectsOfType<Tutorials::SoftTutorial::FirstEnterSoftTutorial>(true);
    ASSERT_EQ(hints.size(), 1u);
    bool hintShown = false;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            if (hints.front()->GetFinger()->GetGameObject().ActiveInHierarchy())
            {
                hintShown = true;
                ClickBuyButtonOfFirstUnit();
            }
            return WinShown();
        },
        60 * 120));
    EXPECT_TRUE(hintShown);

    Engine::SaveWriter::Shared().Flush();
    const std::string saved = ReadFile(Engine::DataFolder::SaveFile("progress", "Tutorials"));
    EXPECT_NE(saved.find("\"id\": \"FirstEnter\""), std::string::npos) << saved;
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "Tutorial: ")) << "no step failed";
    // The tutorial's mission events go out on the publisher's channel (its start, sent while the boot starts the
    // tutorial, comes before the test listens): one per step, then its end.
    std::vector<std::string> expected(8, "mission_step tutorial_1");
    expected.push_back("mission_completed tutorial_1");
    EXPECT_EQ(MissionEvents, expected);
    // The level's own events reach the analytics SDKs' files as for any level.
    EXPECT_NE(ReadFile(Engine::DataFolder::Root() / "analytics" / "appmetrica.jsonl").find("\"level_start\""),
              std::string::npos);

    // The next launch goes to the menu and the first-launch tutorial does not run again; the unit upgrade
    // tutorial starts there by itself, the first win having paid the cards of an upgrade.
    WaitForMenu = true;
    Relaunch();
    EXPECT_EQ(LoadedScene("Gameplay"), nullptr);
    EXPECT_TRUE(Project().Resolve<Tutorials::Service::ITutorialsService>()->IsTutorialRunning());
    EXPECT_FALSE(Project().Resolve<Progress::ITutorialsProgress>()->IsCompleted("HeroUpgrade"));
    EXPECT_TRUE(StepUntil([] { return TutorialPlayer::Holes().size() == 1; }, 300)) << "the units tab in a hole";
}
} // namespace

namespace
{
TEST_F(FirstEnterTutorialTests, ASkipEndsTheTutorialAndLeavesAnOrdinaryLevel)
{
    ASSERT_TRUE(WaitForStep(1, 2));
    auto service = Project().Resolve<Tutorials::Service::ITutorialsService>();
    ASSERT_TRUE(Driver->Click("SkipTutorialButton"));
    ASSERT_TRUE(StepUntil([&] { return !service->IsTutorialRunning(); }, 60));
    EXPECT_EQ(Driver->FindUi("SkipTutorialButton"), nullptr) << "the skip button hides with the tutorial";
    EXPECT_TRUE(Project().Resolve<Progress::ITutorialsProgress>()->IsCompleted("FirstEnter"));
    ExpectAnOrdinaryLevel();
    ASSERT_TRUE(Driver->Click("PlayButton"));
    EXPECT_EQ(Publisher()->CurrentStage(), GameplayStage::Action);
}

TEST_F(FirstEnterTutorialTests, AFailingStepIsLoggedEndsTheTutorialAndTheLevelGoesOn)
{
    // The offer loses its "V2" gear before the first step looks for it.
    auto service = Project().Resolve<Tutorials::Service::ITutorialsService>();
    ASSERT_TRUE(StepUntil([&] { return Step == 1; }, 1200));
    auto spawner = Gameplay()->Resolve<Core::GameGrid::GearSpawner>();
    for (auto* gear : spawner->SortingRoot().Gears())
    {
        if (gear->Config().Form().Id() == "V2")
        {
            spawner->SortingRoot().Remove(*gear);
            Engine::Object::Destroy(gear->GetGameObject());
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !service->IsTutorialRunning(); }, 600));
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error, "Tutorial: FirstEnter Step: 1 Exception: No offered gear of form V2"));
    EXPECT_TRUE(Project().Resolve<Progress::ITutorialsProgress>()->IsCompleted("FirstEnter"));
    StepFrames(2);
    ExpectAnOrdinaryLevel();
    ASSERT_TRUE(Driver->Click("PlayButton"));
    EXPECT_EQ(Publisher()->CurrentStage(), GameplayStage::Action);
}
} // namespace
