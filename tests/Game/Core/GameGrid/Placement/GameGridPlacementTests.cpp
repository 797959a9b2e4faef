/*
 * Plays the board through simulated pointer input and checks where gears end up, what they merge
 * into and which events and sounds follow. The main fixture starts a level, enters Prepare and
 * subscribes to the placement events, so a test offers a gear in the row, drags it and reads the
 * outcome from the gear, the row, the manager and the recorded events. A drop ends as a placement,
 * a merge that destroys the dragged gear, or a return to where the gear came from. A second
 * fixture starts no level itself, for boards where the main gear or a gear shape has trouble
 * fitting.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/ItemPlacedPayload.h"
#include "Core/GameGrid/View/GridCell.h"
#include "Game/Core/GameGrid/BoardFixture.h"
#include "Game/Core/GameGrid/TestGrid.h"
#include "engine/Core/GameObject.h"
#include "engine/Random/Random.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Core::GameGrid;
using Core::GameLoop::GameplayStage;
using Engine::Vector2Int;
using ::testing::Contains;
using ::testing::ElementsAre;

// 5 x 3: (1, 2) is locked, (3, 2) money-locked; the main gear stands on (2, 1).
const std::vector<std::string> kBoard{"10121", "11511", "11111"};

// The board played through the pointer: presses, drags and releases at screen points of the board's camera.
class GameGridPlacementTests : public Testing::BoardFixture
{
protected:
    // The order matters: the base fixture creates the services, and the level and stage start
    // before the subscriptions, so the lists and counters begin with the test's own actions.
    void SetUp() override
    {
        BoardFixture::SetUp();
        StartLevel(MakeLevel(kBoard));
        StartStage(GameplayStage::Prepare);
        Placement->ItemPlaced().Add([this](const ItemPlacedPayload& payload) { Placed.push_back(payload.IsUpgraded); });
        Placement->ItemClicked().Add([this](GridItem&) { ++Clicks; });
        Placement->ItemTaken().Add([this](GridItem&) { ++Takes; });
    }

    // Presses on the world point, drags to the other in 20 frames and releases there. A frame passes first, so
    // that a refilled row's old gears are gone.
    void DragTo(const Engine::Vector3& from, const Engine::Vector3& to)
    {
        StepFrames(1);
        Driver->DragWorld(*Camera, from, to, 20);
        // The extra frames let the release be handled before a test looks at the result.
        StepFrames(3);
    }
    void DragTo(GearItem& gear, Vector2Int cell)
    {
        // The gear's position is read before any frame passes, so the gear must already stand
        // where it is to be pressed.
        DragTo(gear.GetTransform().Position(), Point(cell.x, cell.y)->Position());
    }
    // A merge destroys the dragged gear, so tests follow it through a handle, which gives null
    // afterwards, instead of a reference that would dangle.
    [[nodiscard]] static bool Alive(const Engine::Ref<GearItem>& gear) { return gear.Get() != nullptr; }

    // One entry for each placed event: false for a plain placement, true for a merge.
    std::vector<bool> Placed;
    int Clicks = 0;
    int Takes = 0;
};

TEST_F(GameGridPlacementTests, AGearDraggedFromTheRowOntoFreeCellsIsPlacedWithItsSounds)
{
    auto& coin = Offer("coin");
    DragTo(coin, {0, 0});
    // The pointer lets go over (0, 0), and the two-cell coin covers that cell and the one to its
    // right.
    EXPECT_THAT(Testing::CoordsOf(coin.Points()), ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0)));
    EXPECT_THAT(Placed, ElementsAre(false));
    EXPECT_TRUE(Row().empty());
    EXPECT_THAT(Audio->Played, Contains(Content::BoardSounds::kItemTaken));
    EXPECT_THAT(Audio->Played, Contains(Content::BoardSounds::kItemPlaced));
}

TEST_F(GameGridPlacementTests, AnEqualGearDroppedOnAPlacedOneMergesIntoTheNextLevel)
{
    auto& target = PlaceOn("coin", {{0, 0}, {1, 0}});
    // Drops anything recorded while the target was being set up, so the single entry checked below
    // belongs to the drag.
    Placed.clear();
    Engine::Ref<GearItem> dragged(&Offer("coin"));
    DragTo(*dragged, {0, 0});
    // The gear already on the board survives and rises from level 1 to 2; the dragged one is used
    // up.
    EXPECT_EQ(target.Level(), 2);
    EXPECT_FLOAT_EQ(target.GetReward().Amount, 5.0f) << "the level-2 row of the table";
    EXPECT_FALSE(Alive(dragged));
    EXPECT_THAT(Placed, ElementsAre(true));
    EXPECT_THAT(Audio->Played, Contains(Content::BoardSounds::kItemUpgraded));
    EXPECT_THAT(Audio->Played, Contains(Content::BoardSounds::kGearMerge));
}

TEST_F(GameGridPlacementTests, TwoEqualGearsOfTheRowMergeWhenOneIsDroppedOnTheOther)
{
    Spawner->Respawn(std::vector<Meta::GearConfig>{Config("plank", 1), Config("plank", 1)});
    // Both handles are taken before the drag, because the row's indices shift once a gear leaves
    // it.
    Engine::Ref<GearItem> first(Row()[0]);
    Engine::Ref<GearItem> second(Row()[1]);
    // Taking the first gear lays the row out again: the other one moves to the row's centre.
    DragTo(first->GetTransform().Position(), Spawner->SortingRoot().Root().Position());
    EXPECT_FALSE(Alive(first));
    ASSERT_TRUE(Alive(second));
    EXPECT_EQ(second->Level(), 2);
    EXPECT_THAT(Row(), ElementsAre(second.Get()));
}

TEST_F(GameGridPlacementTests, ADropThatCannotBeCarriedOutGoesBackWhereTheGearCameFrom)
{
    auto& plank = Offer("plank");
    DragTo(plank, {1, 2});
    EXPECT_TRUE(plank.Points().empty()) << "a locked cell";
    EXPECT_THAT(Row(), ElementsAre(&plank));

    DragTo(plank, {0, 2});
    ASSERT_THAT(Testing::CoordsOf(plank.Points()), ElementsAre(Vector2Int(0, 2)));
    // The plank is on the board by now, so refilling the row with the ore leaves it alone. It can
    // then return to a row that holds another gear.
    auto& ore = Offer("ore");
    DragTo(plank, {2, 1});
    EXPECT_THAT(Testing::CoordsOf(plank.Points()), ElementsAre(Vector2Int(0, 2))) << "onto the main gear: back";
    // Cells are one unit wide, so the board ends 0.5 left of the centre of (0, 0), and a release
    // 1.8 to the left is 1.3 units past the edge.
    DragTo(plank.GetTransform().Position(), Point(0, 0)->Position() + Engine::Vector3(-1.8f, 0.0f, 0.0f));
    GridPointList left;
    EXPECT_FALSE(Manager->FindPointsByItem(plank, left)) << "off the board: to the row";
    EXPECT_THAT(Row(), Contains(&plank));
    EXPECT_THAT(Row(), Contains(&ore));
}

TEST_F(GameGridPlacementTests, TheMainGearCannotBeTaken)
{
    auto* mainGear = Spawner->MainGear();
    ASSERT_NE(mainGear, nullptr);
    EXPECT_FALSE(mainGear->CanMove());
    // The press and drag run in full, yet no take is reported and the gear keeps its cell.
    DragTo(Point(2, 1)->Position(), Point(0, 0)->Position());
    EXPECT_THAT(Testing::CoordsOf(mainGear->Points()), ElementsAre(Vector2Int(2, 1)));
    EXPECT_EQ(Takes, 0);
}

TEST_F(GameGridPlacementTests, AQuickTapIsAClickAndAPressHeldStillStartsADrag)
{
    auto& plank = Offer("plank");
    // Lets the gears of the replaced row disappear before the press.
    StepFrames(1);
    const auto at = ScreenOf(plank.GetTransform().Position());
    Driver->ClickAt(at);
    StepFrames(2);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Takes, 0);

    Driver->Press(at);
    // The two waits lie on either side of the 0.25 s limit: 10 frames are too short for a drag and
    // 20 are enough. That holds while a frame lasts between about 0.0125 and 0.025 s, so a
    // different frame step would need other counts.
    StepFrames(10);
    EXPECT_EQ(Takes, 0) << "still telling a click from a drag";
    StepFrames(10);
    EXPECT_EQ(Takes, 1) << "held past 0.25 s: a drag";
    Driver->Release(at);
    StepFrames(2);
    // Once the hold has become a drag, releasing on the same spot adds no click, and the plank
    // goes back to the row.
    EXPECT_EQ(Clicks, 1);
    EXPECT_THAT(Row(), ElementsAre(&plank));
}

TEST_F(GameGridPlacementTests, PressingAMoneyLockedCellBuysItWhenTheMoneyIsThere)
{
    auto cell = Point(3, 2);
    Driver->ClickAt(ScreenOf(cell->Position()));
    StepFrames(2);
    EXPECT_TRUE(cell->HasFlag(Meta::CellFlags::MoneyLock)) << "no money";
    Wallet->SetAmount("money", 25);
    Driver->ClickAt(ScreenOf(cell->Position()));
    StepFrames(2);
    EXPECT_FALSE(cell->HasFlag(Meta::CellFlags::MoneyLock));
    EXPECT_TRUE(cell->HasFlag(Meta::CellFlags::Unlocked));
    // The cell costs 10: 25 before, 15 after.
    EXPECT_EQ(Amount("money"), 15);
    // The 15 left would cover another cell at that price, so this refusal comes from the kind of
    // lock and not from a lack of money.
    Driver->ClickAt(ScreenOf(Point(1, 2)->Position()));
    StepFrames(2);
    EXPECT_TRUE(Point(1, 2)->IsLocked()) << "a plain locked cell cannot be bought";
    EXPECT_EQ(Amount("money"), 15);
}

TEST_F(GameGridPlacementTests, AMergeIntoALevelTheTableLacksIsRefusedAndBothGearsStay)
{
    // The gap in the table is reported while the level is set up, before any gear is dragged.
    EXPECT_TRUE(
        Log->ContainsSubstring(Engine::LogLevel::Warning, "Gear 'ore' of form 'Single' has level 1 but no level 2"));
    auto& target = PlaceOn("ore", {{0, 0}});
    Engine::Ref<GearItem> dragged(&Offer("ore"));
    DragTo(*dragged, {0, 0});
    // Both gears are equal, which would normally merge them, but with no level 2 to reach the
    // target stays as it is and the dragged gear returns to the row.
    EXPECT_EQ(target.Level(), 1);
    ASSERT_TRUE(Alive(dragged));
    EXPECT_THAT(Row(), ElementsAre(dragged.Get()));
}

TEST_F(GameGridPlacementTests, WhileTheRowKeepsItsOrderAMergedAwayGearKeepsItsPlace)
{
    auto& placed = PlaceOn("plank", {{0, 0}});
    Spawner->Respawn(std::vector<Meta::GearConfig>{Config("coin", 1), Config("plank", 1), Config("bolt", 1)});
    // Switched off after the refill, so the row has been laid out once. With sorting on, taking a
    // gear would move the others.
    Spawner->SortingRoot().SetAutoSortEnabled(false);
    auto* coin = Row()[0];
    auto* bolt = Row()[2];
    const auto coinAt = coin->GetTransform().Position();
    const auto boltAt = bolt->GetTransform().Position();
    DragTo(*Row()[1], {0, 0});
    // Without a merge the unchanged positions below would prove nothing, so the test stops here if
    // it did not happen.
    ASSERT_EQ(placed.Level(), 2);
    EXPECT_EQ(coin->GetTransform().Position(), coinAt);
    EXPECT_EQ(bolt->GetTransform().Position(), boltAt);
}

TEST_F(GameGridPlacementTests, AnInactiveCellShowsTheStateItRecorded)
{
    auto* view = Grid->Cells()[0];
    view->GetGameObject().SetActive(false);
    auto& plank = Offer("plank");
    Manager->SetPreviewPoints({Point(0, 0)}, &plank);
    view->GetGameObject().SetActive(true);
    // Repeats the same cell and item, which changes nothing for the manager. The scale checked
    // below therefore has to come from the state recorded while the view was inactive.
    Manager->SetPreviewPoints({Point(0, 0)}, &plank);
    StepFrames(30);
    EXPECT_EQ(view->GetTransform().Find("Scale")->LocalScale(), Engine::Vector3(0.8f, 0.8f, 0.8f));
}

// Boards without a marked main-gear cell: the main gear is drawn among the cells that can hold it.
class MainGearCellTests : public Testing::BoardFixture
{
};

TEST_F(MainGearCellTests, AnUnmarkedBoardPutsTheMainGearOnAFreeCellOrLogsThatItCannot)
{
    for (int seed = 1; seed <= 10; ++seed)
    {
        // Seeded before the level starts, because the main gear's cell is drawn during the start.
        // Two cells are free here, (2, 2) and (0, 0), and either is accepted, so the ten seeds
        // test the rule and not one particular draw.
        Engine::Random::InitState(seed);
        StartLevel(MakeLevel({"001", "000", "100"}));
        // Fetched anew in every round, since each level start sets up its own main gear.
        auto* mainGear = Spawner->MainGear();
        ASSERT_NE(mainGear, nullptr);
        ASSERT_EQ(mainGear->Points().size(), 1u) << "seed " << seed;
        EXPECT_TRUE(mainGear->Points().front()->HasFlag(Meta::CellFlags::Unlocked));
    }
    // With all four cells locked there is nothing to draw from, and the start logs an error.
    StartLevel(MakeLevel({"00", "00"}));
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "The board has no free cell for the main gear"));
}

TEST_F(MainGearCellTests, AShapeWiderThanTheBoardIsNotOfferedAndDragsWithoutAPreview)
{
    StartLevel(MakeLevel({"11511"}));
    // The board has five columns but a single row, so the 2x2 shape fails on its height.
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Gear 'hook' of form 'L3' (2x2) does not fit"));
    StartStage(GameplayStage::Prepare);
    // The hook is put into the row directly, past the normal draw, to show that dragging a shape
    // with no possible place ends with it back in the row and on no cell.
    auto& hook = Offer("hook");
    Driver->DragWorld(*Camera, hook.GetTransform().Position(), Point(0, 0)->Position(), 20);
    StepFrames(3);
    EXPECT_TRUE(hook.Points().empty());
    EXPECT_THAT(Row(), Contains(&hook));
}
} // namespace
