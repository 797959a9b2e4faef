/*
 * Checks how a grid of cells is laid out from an origin, rotation, cell counts, cell size and
 * pivot, and how its borders are drawn. Placement yields cell centres, while drawing uses the cell
 * edges from the same pivot corner. The UI variants turn the grid's forward axis up the screen.
 * Forms taking a transform are compared with the forms taking explicit values, and the drawing
 * tests read back the recorded debug lines.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "Hollin/Utils/Grid/2D/Grid2DPositionExtensions.h"
#include "Hollin/Utils/Grid/2D/UIGrid2D.h"
#include "Support/DebugDrawFixture.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/DebugDraw.h"

using namespace Hollin::Utils;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

namespace
{
std::vector<Vector3> Positions(const std::vector<Grid2DPlacement>& cells)
{
    std::vector<Vector3> result;
    for (const auto& c : cells)
    {
        result.push_back(c.Position());
    }
    return result;
}
} // namespace

TEST(Grid2DTests, PivotPlacesTheCorner)
{
    // The pivot is a fraction of the whole grid: -0.5 of a 2 by 1 grid puts the corner at (-1, 0,
    // -0.5), and half a cell further is the first centre, (-0.5, 0, 0).
    auto centred = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 1}, {1, 1}, {-0.5f, -0.5f});
    EXPECT_EQ(Positions(centred), (std::vector<Vector3>{{-0.5f, 0, 0}, {0.5f, 0, 0}}));
    auto corner = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 1}, {1, 1}, {0, 0});
    EXPECT_EQ(Positions(corner), (std::vector<Vector3>{{0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}}));
    auto moved = Grid2D::CalculatePlacement({10, 1, 0}, Quaternion::Identity(), {1, 1}, {2, 4}, {0, 0});
    // Half of the 2 by 4 cell is added to the origin: x = 10 + 1, z = 0 + 2. The second size
    // component runs along z.
    EXPECT_EQ(moved[0].Position(), Vector3(11, 1, 2));
}

TEST(Grid2DTests, RowsComeFirstAndEmptySizesGiveNothing)
{
    auto cells = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 2}, {1, 1}, {0, 0});
    std::vector<Vector2Int> coords;
    for (const auto& c : cells)
    {
        coords.push_back(c.Coord());
    }
    // x changes fastest, so index = y * width + x; callers that index the result depend on this
    // order.
    EXPECT_EQ(coords, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {0, 3}, {1, 1}, {0, 0}).empty());
}

TEST(Grid2DTests, UiRotationTurnsRowsUpTheScreen)
{
    auto cells = UIGrid2D::CalculatePlacement(Vector3::Zero(), {1, 2}, {1, 1}, {0, 0});
    ASSERT_EQ(cells.size(), 2u);
    // Compared with a tolerance because the rotation goes through floating-point trigonometry.
    EXPECT_NEAR(cells[0].Position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(cells[0].Position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(cells[0].Position().z, 0.0f, 1e-5f);
    EXPECT_NEAR(cells[1].Position().y, 1.5f, 1e-5f);
    EXPECT_NEAR(cells[1].Position().z, 0.0f, 1e-5f);
}

TEST(Grid2DTests, NeighboursKeepTheInputOrderAndEqualityIgnoresPosition)
{
    auto cells = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 2}, {1, 1}, {0, 0});
    auto neighbours = Grid2DPositionExtensions::GetNeighbors(cells, cells[0]);
    // Cells sharing an edge count; the diagonal (1, 1) and the cell itself do not.
    ASSERT_EQ(neighbours.size(), 2u);
    EXPECT_EQ(neighbours[0].Coord(), Vector2Int(1, 0));
    EXPECT_EQ(neighbours[1].Coord(), Vector2Int(0, 1));
    // A second cell at (1, 0) is reported as well: neighbours are matched by coordinate, with no
    // removal of duplicates and no regard to the distant position.
    cells.emplace_back(1, 0, Vector3(50, 50, 50));
    EXPECT_EQ(Grid2DPositionExtensions::GetNeighbors(cells, cells[0]).size(), 3u);
    EXPECT_EQ(Grid2DPlacement(1, 0, Vector3(50, 50, 50)), cells[1]);
    EXPECT_EQ(Grid2DPlacement(1, 2, Vector3(0.5f, 0, 0)).ToString(),
              "Coord: " + Vector2Int(1, 2).ToString() + ", Position: " + Vector3(0.5f, 0, 0).ToString());
}

using Grid2DSourceTests = Testing::RuntimeFixture;

TEST_F(Grid2DSourceTests, SourceFormsUseTheObjectsWorldPose)
{
    Engine::GameObject& board = Engine::GameObject::Create("Board");
    board.GetTransform().SetPosition({1, 2, 3});
    // A turn is needed here, since an unrotated board could not show whether its rotation is used.
    board.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto fromObject = Grid2D::CalculatePlacement(board.GetTransform(), {2, 1}, {1, 1}, {0, 0});
    auto direct = Grid2D::CalculatePlacement({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1}, {1, 1}, {0, 0});
    ASSERT_EQ(fromObject.size(), 2u);
    EXPECT_EQ(fromObject[1].Position(), direct[1].Position());
    auto ui = UIGrid2D::CalculatePlacement(board.GetTransform(), {1, 2}, {1, 1}, {0, 0});
    // The expected value is built from the position alone, so the board's 90-degree turn has no
    // effect on a UI grid.
    EXPECT_EQ(ui[1].Position(), UIGrid2D::CalculatePlacement(Vector3(1, 2, 3), {1, 2}, {1, 1}, {0, 0})[1].Position());
}

namespace
{
// The grid's border lines while debug drawing is on.
class Grid2DDrawTests : public Testing::DebugDrawFixture
{
};

TEST_F(Grid2DDrawTests, BordersRunFromThePivotCornerWithoutTheHalfCellShift)
{
    auto& board = Engine::GameObject::Create("Board");
    board.SetLayer(3);
    board.GetTransform().SetPosition({10, 0, 0});
    Grid2D::Draw(board.GetTransform(), {2, 1}, {1, 2}, {-0.5f, 0});
    const auto lines = Engine::DebugDraw::Lines();
    // Two columns have three borders and one row has two. The pivot moves the corner by -0.5 * 2
    // cells, from x = 10 to x = 9, and the forward lines are one cell of length 2.
    ASSERT_EQ(lines.size(), 5u) << "three along forward, two along right";
    EXPECT_EQ(lines[0].From, Vector3(9, 0, 0));
    EXPECT_EQ(lines[0].To, Vector3(9, 0, 2));
    EXPECT_EQ(lines[2].From, Vector3(11, 0, 0));
    EXPECT_EQ(lines[3].From, Vector3(9, 0, 0));
    EXPECT_EQ(lines[3].To, Vector3(11, 0, 0));
    EXPECT_EQ(lines[4].From, Vector3(9, 0, 2));
    EXPECT_EQ(lines[0].Layer, 3) << "seen by the cameras that see the board";
    EXPECT_FALSE(lines[0].Screen);

    // The five earlier lines must go first, or the emptiness check below would see them.
    Engine::DebugDraw::Clear();
    Engine::DebugDraw::SetEnabled(false);
    Grid2D::Draw(board.GetTransform(), {2, 1}, {1, 2}, {-0.5f, 0});
    EXPECT_TRUE(Engine::DebugDraw::Lines().empty()) << "nothing while switched off";
}

TEST_F(Grid2DDrawTests, AUserInterfaceGridDrawsOnTheScreenPlane)
{
    auto& element = Engine::GameObject::Create("Panel");
    element.GetTransform().SetPosition({100, 200, 0});
    UIGrid2D::Draw(element.GetTransform(), {1, 2}, {50, 50}, {0, 0});
    const auto lines = Engine::DebugDraw::Lines();
    // One column gives two upright lines of 2 * 50 = 100, and two rows give three horizontal lines
    // of 50, so index 2 is the first horizontal one.
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines)
    {
        EXPECT_TRUE(line.Screen);
    }
    // Rows go up the screen: the first line runs from the corner up by two cells.
    EXPECT_NEAR(lines[0].From.x, 100.0f, 1e-3f);
    EXPECT_NEAR(lines[0].From.y, 200.0f, 1e-3f);
    EXPECT_NEAR(lines[0].To.y, 300.0f, 1e-3f);
    EXPECT_NEAR(lines[2].From.y, 200.0f, 1e-3f);
    EXPECT_NEAR(lines[2].To.x, 150.0f, 1e-3f);
}
} // namespace
