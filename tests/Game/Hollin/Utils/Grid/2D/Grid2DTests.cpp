#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "Hollin/Utils/Grid/2D/Grid2DPositionExtensions.h"
#include "Hollin/Utils/Grid/2D/UIGrid2D.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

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
    auto centred = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 1}, {1, 1}, {-0.5f, -0.5f});
    EXPECT_EQ(Positions(centred), (std::vector<Vector3>{{-0.5f, 0, 0}, {0.5f, 0, 0}}));
    auto corner = Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {2, 1}, {1, 1}, {0, 0});
    EXPECT_EQ(Positions(corner), (std::vector<Vector3>{{0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}}));
    auto moved = Grid2D::CalculatePlacement({10, 1, 0}, Quaternion::Identity(), {1, 1}, {2, 4}, {0, 0});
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
    EXPECT_EQ(coords, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(Grid2D::CalculatePlacement(Vector3::Zero(), Quaternion::Identity(), {0, 3}, {1, 1}, {0, 0}).empty());
}

TEST(Grid2DTests, UiRotationTurnsRowsUpTheScreen)
{
    auto cells = UIGrid2D::CalculatePlacement(Vector3::Zero(), {1, 2}, {1, 1}, {0, 0});
    ASSERT_EQ(cells.size(), 2u);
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
    ASSERT_EQ(neighbours.size(), 2u);
    EXPECT_EQ(neighbours[0].Coord(), Vector2Int(1, 0));
    EXPECT_EQ(neighbours[1].Coord(), Vector2Int(0, 1));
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
    board.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto fromObject = Grid2D::CalculatePlacement(board.GetTransform(), {2, 1}, {1, 1}, {0, 0});
    auto direct = Grid2D::CalculatePlacement({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 1}, {1, 1}, {0, 0});
    ASSERT_EQ(fromObject.size(), 2u);
    EXPECT_EQ(fromObject[1].Position(), direct[1].Position());
    auto ui = UIGrid2D::CalculatePlacement(board.GetTransform(), {1, 2}, {1, 1}, {0, 0});
    EXPECT_EQ(ui[1].Position(), UIGrid2D::CalculatePlacement(Vector3(1, 2, 3), {1, 2}, {1, 1}, {0, 0})[1].Position());
}
