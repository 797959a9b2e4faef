#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/GameGrid/GridItems/GearItem/GearRotationSystem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Game/Core/GameGrid/BoardFixture.h"
#include "Game/Core/GameGrid/TestGrid.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Core::GameGrid;
using Core::GameLoop::GameplayStage;
using Engine::Vector2Int;
using ::testing::ElementsAre;

// 5 x 4: the top row has a locked cell at (1, 3), a money-locked one at (2, 3) and another locked one at (3, 3);
// the main gear's cell is (2, 1).
const std::vector<std::string> kBoard{"10201", "11111", "11511", "11111"};

class BoardTests : public Testing::BoardFixture
{
};

TEST_F(BoardTests, LevelStartLaysTheCellsOutAndPutsTheMainGearOnItsCell)
{
    StartLevel(MakeLevel(kBoard));
    ASSERT_EQ(Grid->GridSize(), Vector2Int(5, 4));
    ASSERT_EQ(Grid->Points().size(), 20u);
    EXPECT_EQ(Grid->Points()[7]->Coord(), Vector2Int(2, 1)) << "row by row";
    EXPECT_EQ(Grid->WorldSize(), Engine::Vector3(5.0f, 0.1f, 4.0f));
    // Centred on the board's transform, one unit per cell along world x and z.
    EXPECT_EQ(Point(0, 0)->Position(), Engine::Vector3(Content::BoardLayout::kBoardX - 2.0f, 0.0f, -1.5f));
    EXPECT_EQ(Point(4, 3)->Position(), Engine::Vector3(Content::BoardLayout::kBoardX + 2.0f, 0.0f, 1.5f));

    const struct
    {
        Vector2Int Cell;
        bool Locked;
        bool LockedView;
        bool MoneyView;
    } cells[] = {
        {{0, 3}, false, false, false},
        {{1, 3}, true, true, false},
        {{2, 3}, true, false, true},
        {{2, 1}, false, false, false},
    };
    const auto views = Grid->Cells();
    ASSERT_EQ(views.size(), 20u);
    for (const auto& c : cells)
    {
        auto* view = views[static_cast<size_t>(c.Cell.y * 5 + c.Cell.x)];
        EXPECT_EQ(view->Point(), Point(c.Cell.x, c.Cell.y));
        EXPECT_EQ(view->Point()->IsLocked(), c.Locked);
        EXPECT_EQ(view->GetTransform().Find("Locked")->GetGameObject().ActiveSelf(), c.LockedView);
        EXPECT_EQ(view->GetTransform().Find("Money")->GetGameObject().ActiveSelf(), c.MoneyView);
    }

    auto* mainGear = Spawner->MainGear();
    ASSERT_NE(mainGear, nullptr);
    EXPECT_THAT(Testing::CoordsOf(mainGear->Points()), ElementsAre(Vector2Int(2, 1)));
    EXPECT_EQ(Point(2, 1)->State(), GridPointState::Busy);
    EXPECT_TRUE(Container->Resolve<GearAligner>()->OddRotated);

    // Cells of the main gear's chessboard colour start at 0 degrees, the others half a step turned.
    EXPECT_FLOAT_EQ(PlaceOn("plank", {{1, 1}}).Gears().front()->Angle(), 11.25f);
    EXPECT_FLOAT_EQ(PlaceOn("plank", {{1, 2}}).Gears().front()->Angle(), 0.0f);
    // A gear placed on the board earlier goes when the next level clears it.
    StartLevel(MakeLevel({"151"}));
    StepFrames(1);
    EXPECT_EQ(Manager->GetAllItems().size(), 1u);
    EXPECT_EQ(Grid->Cells().size(), 3u);
}

TEST_F(BoardTests, NetworkFromTheDrivenCellTurnsTouchingGearsInOppositeDirections)
{
    StartLevel(MakeLevel(kBoard));
    auto& below = PlaceOn("plank", {{2, 0}});
    auto& chained = PlaceOn("coin", {{0, 0}, {1, 0}});
    auto& left = PlaceOn("ore", {{1, 1}});
    auto& apart = PlaceOn("ore", {{4, 3}});
    auto& mainGear = *Spawner->MainGear();

    auto directions = [&]
    {
        std::map<std::pair<int, int>, RotationDirection> byCell;
        for (const auto& [cog, direction] :
             GearRotationSystem::GetRotationNetwork(mainGear, RotationDirection::CounterClockwise, *Manager))
        {
            byCell[{cog->Point()->Coord().x, cog->Point()->Coord().y}] = direction;
        }
        return byCell;
    };
    const auto cw = RotationDirection::Clockwise;
    const auto ccw = RotationDirection::CounterClockwise;
    // Driving the cell below: the plank, and through it the coin's two cogs (which alternate) and the ore beside
    // the coin's right cog; the far ore stands.
    mainGear.SetNeighbours({Point(2, 0)});
    EXPECT_EQ(directions(), (std::map<std::pair<int, int>, RotationDirection>{
                                {{2, 1}, ccw}, {{2, 0}, cw}, {{1, 0}, ccw}, {{0, 0}, cw}, {{1, 1}, cw}}));
    // Driving an empty cell turns only the main gear.
    mainGear.SetNeighbours({Point(3, 1)});
    EXPECT_EQ(directions(), (std::map<std::pair<int, int>, RotationDirection>{{{2, 1}, ccw}}));
    mainGear.SetNeighbours({});
    EXPECT_EQ(directions().size(), 1u);
    (void)below;
    (void)chained;
    (void)left;
    (void)apart;
}

TEST_F(BoardTests, TheDriveStepsThroughTheSideCellsAndStandsStillWhilePaused)
{
    StartLevel(MakeLevel(kBoard));
    auto& mainGear = *Spawner->MainGear();
    std::vector<Vector2Int> driven;
    auto record = [&]
    { driven.push_back(mainGear.Neighbours().empty() ? Vector2Int(-9, -9) : mainGear.Neighbours()[0]->Coord()); };
    record();
    // Sampled in the middle of each step.
    StepFrames(16);
    for (int i = 0; i < 4; ++i)
    {
        StepFrames(31);
        record();
    }
    EXPECT_THAT(driven,
                ElementsAre(Vector2Int(1, 1), Vector2Int(2, 0), Vector2Int(3, 1), Vector2Int(2, 2), Vector2Int(1, 1)));

    auto& cog = *mainGear.Gears().front();
    Container->Resolve<Core::GamePauser::IGamePauser>()->Pause(true);
    const float held = cog.Angle();
    StepFrames(60);
    EXPECT_FLOAT_EQ(cog.Angle(), held);
    Container->Resolve<Core::GamePauser::IGamePauser>()->Pause(false);
    StepFrames(5);
    EXPECT_LT(cog.Angle(), held) << "the main gear turns counter-clockwise";
}

TEST_F(BoardTests, EveryPrepareOffersThreeGearsDrawnFromTheSlotsAndTheLevel)
{
    struct Case
    {
        std::vector<std::string> Rewards;
        std::vector<std::vector<std::string>> TypesBySlot;
        bool MissingSlot;
    };
    const Case cases[] = {
        {{"money", "wood", "metal"}, {{"money", "wood"}, {"metal"}, {"money"}}, false},
        // Slot 0 still fills from its money when wood is not allowed; slot 1 has nothing allowed and draws any gear
        // of the level's forms.
        {{"money"}, {{"money"}, {"money", "wood", "metal", "heal-unit"}, {"money"}}, true},
    };
    for (const auto& c : cases)
    {
        Log->Clear();
        StartLevel(MakeLevel(kBoard, c.Rewards));
        int spawned = 0;
        auto token = Spawner->Spawned.Add([&](GearItem&) { ++spawned; });
        StartStage(GameplayStage::Prepare);
        Spawner->Spawned.Remove(token);
        EXPECT_EQ(spawned, 3);
        ASSERT_EQ(Row().size(), 3u);
        std::vector<std::string> drawn;
        for (auto* gear : Row())
        {
            drawn.push_back(gear->GetReward().Type);
            EXPECT_TRUE(gear->IsUnlocked());
        }
        // Unlocked gears are laid out bigger first, so compare as a set of slot outcomes.
        for (const auto& type : drawn)
        {
            bool allowed = false;
            for (const auto& slot : c.TypesBySlot)
            {
                allowed = allowed || std::find(slot.begin(), slot.end(), type) != slot.end();
            }
            EXPECT_TRUE(allowed) << type;
        }
        EXPECT_EQ(Log->Contains(Engine::LogLevel::Error, "Cant find gear for slot: 2"), c.MissingSlot);
    }

    // The next Prepare replaces the row; a prepared offer is used once.
    Engine::Ref<GearItem> old(Row().front());
    Spawner->SetNextRespawn({Config("bolt", 1), Config("coin", 2)});
    StartStage(GameplayStage::Prepare, 2);
    StepFrames(1);
    EXPECT_FALSE(old.IsAlive());
    ASSERT_EQ(Row().size(), 2u);
    EXPECT_EQ(Row()[0]->Id(), "bolt");
    EXPECT_EQ(Row()[1]->Level(), 2);
    StartStage(GameplayStage::Prepare, 3);
    EXPECT_EQ(Row().size(), 3u);
}

TEST_F(BoardTests, OneGearIsCentredUnderTheBoardAndTwoAreLaidOutSideBySide)
{
    StartLevel(MakeLevel(kBoard));
    const auto root = Spawner->SortingRoot().Root().Position();
    Offer("coin");
    EXPECT_EQ(Row()[0]->GetTransform().Position(), root);
    Spawner->Respawn(std::vector<Meta::GearConfig>{Config("bolt", 1), Config("coin", 1)});
    // The two-cell coin comes first; 2 + 1 cells and one gap of 0.15 make the row.
    EXPECT_FLOAT_EQ(Row()[1]->GetTransform().Position().x, root.x - 1.575f + 1.0f);
    EXPECT_FLOAT_EQ(Row()[0]->GetTransform().Position().x, root.x - 1.575f + 2.15f + 0.5f);
}

class LockedOfferTests : public Testing::BoardFixture
{
protected:
    [[nodiscard]] Balance TableBalance() const override { return {"0.5", "1", "0"}; }
};

TEST_F(LockedOfferTests, TheThirdSlotOffersALockedLevelThreeGearOncePerCapAndShowsItLast)
{
    auto level = MakeLevel(kBoard);
    level = std::make_shared<Meta::LevelConfig>(
        "", Meta::LevelBaseSettings(1, 100), Meta::LevelGridSettings(level->Grid()),
        Meta::LevelGearSettings({"Single", "H2"}, {"money"}), level->Waves(), Meta::WinLoseRewards());
    StartLevel(level);
    StartStage(GameplayStage::Prepare);
    auto locked = [&]
    {
        std::vector<GearItem*> found;
        for (auto* gear : Row())
        {
            if (!gear->IsUnlocked())
            {
                found.push_back(gear);
            }
        }
        return found;
    };
    ASSERT_EQ(locked().size(), 1u) << "the Prepare start's refill";
    EXPECT_EQ(locked()[0]->Level(), 3);
    float rightmost = -1e9f;
    for (auto* gear : Row())
    {
        rightmost = std::max(rightmost, gear->GetTransform().Position().x);
    }
    EXPECT_FLOAT_EQ(locked()[0]->GetTransform().Position().x, rightmost);
    auto* marker = locked()[0]->GetTransform().Find("RvAd");
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    locked()[0]->Unlock();
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf()) << "unlocking hides the marker at once";

    Spawner->Respawn();
    EXPECT_EQ(locked().size(), 1u) << "a cap of 0 still allows one in a refill of the same Prepare";
    Spawner->Respawn();
    EXPECT_TRUE(locked().empty());
}

class RewardTests : public Testing::BoardFixture
{
protected:
    // One step per frame.
    [[nodiscard]] Balance TableBalance() const override { return {"0", "0", "1"}; }
};

TEST_F(RewardTests, GearsCountTheirTurnsOnlyInActionAndPayOnceTheyPassTheirTurns)
{
    StartLevel(MakeLevel(kBoard, {"money", "wood", "metal"}));
    StartStage(GameplayStage::Prepare);
    auto& plank = PlaceOn("plank", {{2, 0}});
    auto& ore = PlaceOn("ore", {{1, 0}});
    int turns = 0;
    plank.Gears().front()->Rotated.Add([&](float) { ++turns; });
    StepFrames(40);
    EXPECT_GT(turns, 5) << "the drive runs in Prepare too";
    EXPECT_EQ(Amount("wood"), 0);
    EXPECT_FLOAT_EQ(plank.Builder().RewardProgress(), 0.0f);

    // Action pays the whole amounts of the "wood" and "metal" gears once, then every fifth turn pays each gear
    // (four quarter steps make exactly its quarter turn, which is not yet past it).
    StartStage(GameplayStage::Action);
    EXPECT_EQ(Amount("wood"), 2);
    EXPECT_EQ(Amount("metal"), 1);
    turns = 0;
    ASSERT_TRUE(StepUntil([&] { return turns == 4; }));
    EXPECT_EQ(Amount("wood"), 2);
    EXPECT_FLOAT_EQ(plank.Builder().RewardProgress(), 0.25f);
    ASSERT_TRUE(StepUntil([&] { return turns == 5; }));
    EXPECT_EQ(Amount("wood"), 5) << "2.7 rounds to 3";
    EXPECT_EQ(Amount("metal"), 3) << "1.5 rounds half to even, to 2";
    (void)ore;

    // The next Prepare drops the unpaid progress and empties the stocks.
    ASSERT_TRUE(StepUntil([&] { return turns == 6; }));
    StartStage(GameplayStage::Prepare, 2);
    EXPECT_FLOAT_EQ(plank.Builder().RewardProgress(), 0.0f);
    EXPECT_EQ(Amount("wood"), 0);
    EXPECT_EQ(Amount("metal"), 0);
}

TEST_F(RewardTests, EachRewardTypePaysByItsRule)
{
    StartLevel(MakeLevel(kBoard, {"money", "wood", "metal"}));
    StartStage(GameplayStage::Prepare);
    StartStage(GameplayStage::Action);
    auto& gear = Offer("bolt");
    struct Case
    {
        std::string Type;
        float Amount;
        std::string Currency;
        int Paid;
    };
    const Case cases[] = {
        {"money", 2.5f, "money", 2},
        {"money", 3.5f, "money", 4},
        {"wood", 2.5f, "wood", 2},
        {"metal", 0.4f, "metal", 0},
    };
    for (const auto& c : cases)
    {
        const int before = Amount(c.Currency);
        Collector->CollectReward(gear, Meta::GameplayRewardData(c.Type, c.Amount));
        EXPECT_EQ(Amount(c.Currency) - before, c.Paid) << c.Type << " " << c.Amount;
    }
    Collector->CollectReward(gear, Meta::GameplayRewardData("gold", 1.0f));
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Warning, "Unknown reward type: gold"));

    // A request outside Action is dropped.
    StartStage(GameplayStage::Prepare, 2);
    const int money = Amount("money");
    Collector->OnRewardRequested(*Row().front());
    EXPECT_EQ(Amount("money"), money);
}
} // namespace
