/*
 * Checks the rules that decide which cells an item covers, which two items merge, where a random
 * item goes and which free cells form a connected group. Boards are written as rows of text, and
 * results are mostly compared as coordinates. Where a cell list is compared, its order counts too,
 * because the helpers promise an order as well as a set. Occupied cells come from a points
 * manager, which takes an item in two steps, preview and then apply.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/Grid/GridPointExtensions.h"
#include "Core/GameGrid/Placement/Helpers/GridPlacementHelper.h"
#include "Core/GameGrid/Placement/Helpers/ItemPlacementHelper.h"
#include "Core/GameGrid/Placement/Helpers/ItemUpgradeHelper.h"
#include "Core/GameGrid/PointsManager/GridPointsManager.h"
#include "Game/Core/GameGrid/TestGrid.h"
#include "Support/RuntimeFixture.h"

namespace
{
using namespace Core::GameGrid;
using Engine::Vector2Int;
using Testing::CoordsOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// An item as the merge rule sees it.
class RuleItem final : public IGridItem
{
public:
    RuleItem(std::string id, int level, std::vector<Vector2Int> coords)
        : _id(std::move(id)), _level(level), _coords(std::move(coords))
    {
    }
    [[nodiscard]] std::string Id() const override { return _id; }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] std::vector<Vector2Int> GetLocalCoords() const override { return _coords; }

private:
    std::string _id;
    int _level;
    std::vector<Vector2Int> _coords;
};

class PlacementRulesTests : public Testing::RuntimeFixture
{
protected:
    // 5 columns, 3 rows, all free; cell (x, y) is centred at (x - 2, 0, y - 1).
    Testing::TestGrid Grid{{"11111", "11111", "11111"}};
};

TEST_F(PlacementRulesTests, CellsUnderThePointerArePulledBackInsideTheBoard)
{
    struct Case
    {
        const char* Name;
        Engine::Vector3 Pointer;
        std::vector<Vector2Int> Shape;
        std::vector<Vector2Int> Cells;
    };
    // Pointer positions are in world units. In the 3x2 case x = 2 is the centre of column 4, so a
    // shape three wide would cover columns 3 to 5; it is moved one back to 2 to 4. Its z = 0.5
    // lies midway between rows 1 and 2, which is where a shape two high belongs.
    const Case cases[] = {
        {"one cell under the pointer", {0.2f, 0.0f, -0.1f}, {{0, 0}}, {{2, 1}}},
        {"a horizontal pair stands for its middle", {0.5f, 0.0f, 0.0f}, {{0, 0}, {1, 0}}, {{2, 1}, {3, 1}}},
        {"a 3x2 over the right edge ends in the last column",
         {2.0f, 0.0f, 0.5f},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
         {{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}}},
        {"an L keeps the shape's order", {-2.0f, 0.0f, 1.0f}, {{0, 1}, {0, 0}, {1, 1}}, {{0, 2}, {0, 1}, {1, 2}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_THAT(CoordsOf(GridPlacementHelper::GetPoints(Grid, c.Pointer, c.Shape)), ElementsAreArray(c.Cells))
            << c.Name;
    }
    EXPECT_EQ(GridPlacementHelper::CalculateMaxSize({{0, 0}}), Vector2Int(1, 1));
    // A 1x1 shape has its middle on its own cell, so nothing needs to be added to the pointer.
    EXPECT_EQ(GridPlacementHelper::GetHitOffset(Grid, {1, 1}), Engine::Vector3::Zero());
    EXPECT_EQ(GridPlacementHelper::GetClosestValidCoord(Grid, {-1, 0}, {2, 1}), Vector2Int(-1, 0))
        << "never moved up from below 0";
}

TEST_F(PlacementRulesTests, MergeRule)
{
    const std::vector<Vector2Int> pair{{0, 0}, {1, 0}};
    // The same two cells as above, listed the other way round. The table expects no merge for
    // them, so shapes are compared in the order of their cells.
    const std::vector<Vector2Int> pairReversed{{1, 0}, {0, 0}};
    struct Case
    {
        RuleItem A;
        RuleItem B;
        bool Merges;
    };
    // A merge needs equal ids, equal levels, equal cell lists and a level below 4: two coins of
    // level 3 merge, two of level 4 do not.
    const Case cases[] = {
        {{"coin", 1, pair}, {"coin", 1, pair}, true},  {{"coin", 3, pair}, {"coin", 3, pair}, true},
        {{"coin", 4, pair}, {"coin", 4, pair}, false}, {{"coin", 1, pair}, {"coin", 2, pair}, false},
        {{"coin", 1, pair}, {"wood", 1, pair}, false}, {{"coin", 1, pair}, {"coin", 1, pairReversed}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ItemUpgradeHelper::CanUpgrade(c.A, c.B), c.Merges) << c.A.Id() << c.A.Level() << c.B.Level();
        // The rule must not depend on which item is dragged onto which.
        EXPECT_EQ(ItemUpgradeHelper::CanUpgrade(c.B, c.A), c.Merges);
    }
    EXPECT_TRUE(ItemUpgradeHelper::IsTryingToUpgradeMaxLevel(RuleItem("coin", 4, pair), RuleItem("coin", 4, pair)));
}

TEST_F(PlacementRulesTests, RandomPlacementFindsOnlyFreeUnlockedRoom)
{
    // The five free cells touch one another only at their corners, so a pair has no room although
    // single cells do.
    Testing::TestGrid grid({"101", "010", "101"});
    auto manager = std::make_shared<GridPointsManager>();
    manager->Init(grid);
    // The shared pointer is built on an empty owner, so it points at the local grid without ever
    // deleting it. The grid is declared before the helper and so outlives it.
    ItemPlacementHelper helper(std::shared_ptr<IGameGrid>(std::shared_ptr<void>(), &grid), manager);
    GridPointList points;
    EXPECT_FALSE(helper.FindRandPlacementForItem({{0, 0}, {1, 0}}, grid.Points(), points))
        << "no two free cells side by side";
    ASSERT_TRUE(helper.FindRandPlacementForItem({{0, 0}}, grid.Points(), points));
    EXPECT_THAT(CoordsOf(points), ElementsAre(Vector2Int(2, 2))) << "the last candidate is tried first";

    auto& item = Testing::MakeItem({1, 1});
    // The preview names the cells and applying then puts the item on them. With (2, 2) covered and
    // (1, 2) locked, the search from the end next reaches (0, 2).
    manager->SetPreviewPoints(grid.At({{2, 2}}), &item);
    ASSERT_TRUE(manager->TryApplyItemToPreviewPoints(item, nullptr));
    ASSERT_TRUE(helper.FindRandPlacementForItem({{0, 0}}, grid.Points(), points));
    EXPECT_THAT(CoordsOf(points), ElementsAre(Vector2Int(0, 2))) << "a covered cell is skipped";
}

TEST_F(PlacementRulesTests, ConnectedGroupsGatherOverSideNeighbours)
{
    // The free cells form one chain: (2, 0), (2, 1), (1, 1), (1, 2), (0, 2). A limit of 10 gathers
    // all five and a limit of 2 stops early.
    Testing::TestGrid grid({"110", "011", "001"});
    auto free = GridPointExtensions::GetUnLocked(grid.Points());
    EXPECT_EQ(GridPlacementHelper::SelectConnected(free, grid.At(2, 0), 10).size(), 5u);
    EXPECT_EQ(GridPlacementHelper::SelectConnected(free, grid.At(2, 0), 2).size(), 2u);
    GridPointList connected;
    EXPECT_TRUE(GridPlacementHelper::FindConnected(free, 5, connected));
    // Only five cells are free, so a group of six cannot be found.
    EXPECT_FALSE(GridPlacementHelper::FindConnectedCount(free, free, 6, connected, false));
}
} // namespace
