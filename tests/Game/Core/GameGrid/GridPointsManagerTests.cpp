/*
 * Checks the cell lookups, the cell events and the manager that puts items on cells, on a bare
 * board with no level started. The fixture hands a 4 x 3 board to the manager and records the
 * manager's preview events as words. An item reaches the board in two steps: a preview names the
 * cells, then applying the item turns that preview into a placement. Covered cells read Busy until
 * the item is taken or the board is reset to other use, so the tests compare cell states with the
 * manager's register of items after each step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/Grid/GridPointExtensions.h"
#include "Core/GameGrid/PointsManager/GridPointsManager.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"
#include "Game/Core/GameGrid/TestGrid.h"
#include "Support/RuntimeFixture.h"

namespace
{
using namespace Core::GameGrid;
using Engine::Vector2Int;
using Testing::CoordsOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GridPointsManagerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Manager.Init(Grid);
        // Subscribed after Init, so the list holds just the events caused by the test body.
        Manager.PreviewStateChanged().Add([this](bool shown) { Events.push_back(shown ? "shown" : "hidden"); });
        Manager.PreviewPointsUpdated().Add([this] { Events.push_back("updated"); });
    }

    // Puts an item on the cells through a preview, as a drop does.
    void Place(GridItem& item, const std::vector<Vector2Int>& coords)
    {
        Manager.SetPreviewPoints(Grid.At(coords), &item);
        // The apply takes its cells from the preview set just above and would fail without it. A
        // failed ASSERT in a helper returns from the helper alone, so the calling test runs on.
        ASSERT_TRUE(Manager.TryApplyItemToPreviewPoints(item, nullptr));
    }

    [[nodiscard]] std::vector<GridPointState> States(const std::vector<Vector2Int>& coords) const
    {
        // The states come back in the order of the coordinates asked for, which lets the tests
        // compare them position by position.
        std::vector<GridPointState> states;
        for (const auto& point : Grid.At(coords))
        {
            states.push_back(point->State());
        }
        return states;
    }

    // Row y = 2 on top: a locked cell at (1, 2), a tutorial-blocked free cell at (3, 0).
    Testing::TestGrid Grid{{"1011", "1111", "1119"}};
    // Declared after the grid, so it is destroyed before the grid it was initialised with.
    GridPointsManager Manager;
    std::vector<std::string> Events;
};

TEST_F(GridPointsManagerTests, BoardLookupsFollowBoardOrder)
{
    // On a one-cell board the sole cell is an edge and has no neighbours.
    Testing::TestGrid single({"1"});
    EXPECT_TRUE(GameGridExtensions::IsOnGridEdge(single, {0, 0}));
    EXPECT_TRUE(GameGridExtensions::GetNeighbours(single, *single.At(0, 0)).empty());

    struct Case
    {
        Vector2Int Cell;
        std::vector<Vector2Int> Neighbours;
    };
    // The order is the cell below, left, right, then above, with those off the board left out.
    // Locks do not filter: (1, 2) is locked and still counts as a neighbour of (1, 1).
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{1, 0}, {{0, 0}, {2, 0}, {1, 1}}},
        {{1, 1}, {{1, 0}, {0, 1}, {2, 1}, {1, 2}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_THAT(CoordsOf(GameGridExtensions::GetNeighbours(Grid, *Grid.At(c.Cell.x, c.Cell.y))),
                    ElementsAreArray(c.Neighbours))
            << c.Cell.x << "," << c.Cell.y;
    }
    // A two-cell item's neighbours hold both its cells and each outer cell once.
    EXPECT_THAT(CoordsOf(GameGridExtensions::GetNeighbours(Grid, Grid.At({{1, 1}, {2, 1}}))),
                ElementsAre(Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(2, 1), Vector2Int(1, 2), Vector2Int(2, 0),
                            Vector2Int(1, 1), Vector2Int(3, 1), Vector2Int(2, 2)));
    // 4 x 3 makes 12 cells; only (1, 1) and (2, 1) are inside, which leaves 10 on the edge.
    EXPECT_THAT(CoordsOf(GameGridExtensions::GetEdgePoints(Grid)).size(), 10u);
    // Columns run from 0 to 3, so x = 4 is the first one outside. The lookup both throws and logs
    // the coordinate.
    EXPECT_THROW((void)GameGridExtensions::GetPoint(Grid, {4, 0}), std::out_of_range);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "(4, 0)"));
}

TEST_F(GridPointsManagerTests, ItemPositionTakesTheExtremeColumnsAndRowsAndTheLowestRowsHeight)
{
    auto single = Grid.At({{2, 1}});
    EXPECT_EQ(GridPointExtensions::GetItemPosition(single), single[0]->Position());
    // An L: (0,0), (0,1), (1,1); the lowest row's point decides the height.
    auto shape = Grid.At({{0, 1}, {0, 0}, {1, 1}});
    // The middle lies between the outermost columns and rows, not at the mean of the cells: x is
    // halfway between columns 0 and 1, where averaging the three cells would give a third. The
    // lowest cell is listed second, so taking the height from the first entry would not follow the
    // rule.
    auto position = GridPointExtensions::GetItemPosition(shape);
    EXPECT_FLOAT_EQ(position.x, (Grid.At(0, 1)->Position().x + Grid.At(1, 1)->Position().x) / 2.0f);
    EXPECT_FLOAT_EQ(position.z, (Grid.At(0, 0)->Position().z + Grid.At(0, 1)->Position().z) / 2.0f);
    EXPECT_FLOAT_EQ(position.y, Grid.At(0, 0)->Position().y);
}

TEST_F(GridPointsManagerTests, CellEventsOnlyOnRealChangesAndOnEveryFlagChange)
{
    auto cell = Grid.At(0, 0);
    int raised = 0;
    // The count runs Busy 1, repeated flag 2, lock 3, unlock 4. Setting the state the cell already
    // has and reserving it add nothing.
    cell->StateUpdated.Add([&] { ++raised; });
    cell->UpdateState(GridPointState::Default);
    cell->SetReserved(true);
    EXPECT_EQ(raised, 0);
    cell->UpdateState(GridPointState::Busy);
    cell->AddFlag(Meta::CellFlags::Unlocked);
    EXPECT_EQ(raised, 2) << "adding a flag that is set still reports";
    cell->SetLocked(true);
    EXPECT_TRUE(cell->IsLocked());
    cell->Unlock();
    EXPECT_FALSE(cell->IsLocked());
    EXPECT_EQ(raised, 4);
}

TEST_F(GridPointsManagerTests, PreviewStatesOfADraggedTwoCellItem)
{
    auto& covering = Testing::MakeItem({1, 1}, "Covering");
    Place(covering, {{0, 0}});
    auto& dragged = Testing::MakeItem({2, 1}, "Dragged");
    struct Case
    {
        const char* Name;
        std::vector<Vector2Int> Cells;
        std::vector<GridPointState> States;
    };
    // A locked cell turns the whole preview to an error, even over the free (0, 2), while a
    // tutorial block marks just its own cell. PreviewMerge says that a cell is covered, not that
    // the merge would succeed: the item beneath has one cell and the dragged one has two.
    const Case cases[] = {
        {"free cells", {{1, 1}, {2, 1}}, {GridPointState::PreviewOk, GridPointState::PreviewOk}},
        {"one locked cell", {{0, 2}, {1, 2}}, {GridPointState::PreviewError, GridPointState::PreviewError}},
        {"one covered cell", {{0, 0}, {1, 0}}, {GridPointState::PreviewMerge, GridPointState::PreviewOk}},
        {"a tutorial block", {{2, 0}, {3, 0}}, {GridPointState::PreviewOk, GridPointState::PreviewError}},
    };
    for (const auto& c : cases)
    {
        Manager.SetPreviewPoints(Grid.At(c.Cells), &dragged);
        EXPECT_THAT(States(c.Cells), ElementsAreArray(c.States)) << c.Name;
    }
    // Resetting brings back what lies beneath: (0, 0) is Busy again because Covering is still
    // there, the others are free.
    Manager.ResetPreviewPoints();
    EXPECT_THAT(States({{0, 0}, {1, 0}, {3, 0}}),
                ElementsAre(GridPointState::Busy, GridPointState::Default, GridPointState::Default));
}

TEST_F(GridPointsManagerTests, PreviewEventsAreRaisedOnceAndShownOnlyAtTheEdges)
{
    auto& item = Testing::MakeItem({1, 1});
    // The first call gives "shown" and "updated", the identical second one nothing, the move to
    // (2, 1) another "updated", and the reset "hidden" and "updated".
    Manager.SetPreviewPoints(Grid.At({{1, 1}}), &item);
    Manager.SetPreviewPoints(Grid.At({{1, 1}}), &item);
    Manager.SetPreviewPoints(Grid.At({{2, 1}}), &item);
    Manager.ResetPreviewPoints();
    EXPECT_THAT(Events, ElementsAre("shown", "updated", "updated", "hidden", "updated"));
}

TEST_F(GridPointsManagerTests, ApplyTakeAndRemoveKeepTheRegisterAndTheCells)
{
    auto& item = Testing::MakeItem({1, 1});
    EXPECT_FALSE(Manager.TryApplyItemToPreviewPoints(item, nullptr)) << "no preview";
    Manager.SetPreviewPoints(Grid.At({{1, 2}}), &item);
    // A refused apply also ends the preview, as the empty preview points below show, so another
    // attempt has to set it again.
    EXPECT_FALSE(Manager.TryApplyItemToPreviewPoints(item, nullptr)) << "a locked cell";
    EXPECT_TRUE(Manager.GetAllItems().empty());
    EXPECT_TRUE(Manager.PreviewPoints().empty());

    auto& three = Testing::MakeItem({3, 1}, "Three");
    int placed = 0;
    three.Placed.Add([&] { ++placed; });
    Place(three, {{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(placed, 1);
    // Columns 0 to 2 have their middle at column 1, so the item stands exactly on the centre cell.
    EXPECT_EQ(three.GetTransform().Position(), Grid.At(1, 1)->Position());
    EXPECT_THAT(CoordsOf(three.Points()), ElementsAre(Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(2, 1)));
    EXPECT_THAT(States({{0, 1}, {1, 1}, {2, 1}}), ::testing::Each(GridPointState::Busy));

    EXPECT_FALSE(Manager.TryTakeItem(*Grid.At(3, 1)).Success);
    // Any covered cell leads to the item: asking at its last cell returns all three points and
    // frees them together.
    auto taken = Manager.TryTakeItem(*Grid.At(2, 1));
    ASSERT_TRUE(taken.Success);
    EXPECT_EQ(taken.Item, &three);
    EXPECT_EQ(taken.Points.size(), 3u);
    EXPECT_THAT(States({{0, 1}, {1, 1}, {2, 1}}), ::testing::Each(GridPointState::Default));

    Place(three, {{0, 1}, {1, 1}, {2, 1}});
    Manager.RemoveItem(three);
    EXPECT_TRUE(Manager.GetAllItems().empty());
    // Moving needs an item that is in the register; for one already removed the manager logs an
    // error.
    Manager.MoveItem(three, Grid.At({{0, 0}}), false);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Item Not Placed On Grid"));

    Place(item, {{3, 2}});
    Engine::Ref<GridItem> handle(&item);
    Manager.Clear();
    EXPECT_TRUE(Manager.GetAllItems().empty());
    // The register is empty at once, but the destruction of the object is checked a frame later.
    StepFrames(1);
    EXPECT_FALSE(handle.IsAlive()) << "clearing destroys what lay on the board";
}

TEST_F(GridPointsManagerTests, ItemsAtPointsAreFoundOnceEach)
{
    auto& gear = Testing::MakeItem({2, 1}, "Neighbour");
    Place(gear, {{2, 1}, {3, 1}});
    auto& other = Testing::MakeItem({1, 1}, "Own");
    Place(other, {{0, 1}});
    std::vector<ItemOnGridInfo> found;
    // Every side cell of (0,1)-(1,1): the two cells of the neighbour come up once.
    auto cells = GameGridExtensions::GetNeighbours(Grid, Grid.At({{0, 1}, {1, 1}}));
    // The result follows the order of the cells, not of placement. (0, 1) comes before (2, 1) in
    // the list, so Own is found first although Neighbour was placed first. Own is there at all
    // because the neighbours of a two-cell shape include its own cells.
    ASSERT_TRUE(PointsManagerExtensions::TryFindItemsAtPoints<GridItem>(Manager, cells, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Item, &other);
    EXPECT_EQ(found[1].Item, &gear);
    EXPECT_FALSE(PointsManagerExtensions::TryFindItemsAtPoints<GridItem>(Manager, Grid.At({{1, 0}}), found));
}
} // namespace
