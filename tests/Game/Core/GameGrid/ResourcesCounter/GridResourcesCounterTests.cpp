/*
 * Covers the labels that show how much of each resource the board earns per second. The first
 * suite gives a single cell a rate and checks the rounding and the text pattern. The second drags
 * gears from the offer onto a running board and reads the finished labels, so it covers the whole
 * way from a drop to the text. Its expected values depend on the balance figures worked out beside
 * the drag.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/ResourcesCounter/GridResourceCell.h"
#include "Core/GameGrid/ResourcesCounter/GridResourcesCounter.h"
#include "Game/Core/GameGrid/BoardFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/WorldText.h"

namespace
{
using namespace Core::GameGrid;
using Core::GameLoop::GameplayStage;

struct RoundingCase
{
    float Rate;
    const char* Shown;
};

class GridResourceCellTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<RoundingCase>
{
};

TEST_P(GridResourceCellTests, TheRateIsShownToOneDecimalWithHalvesToEven)
{
    auto& object = Engine::GameObject::Create("Cell", *Scene);
    auto& label = object.AddComponent<Engine::WorldText>();
    auto& cell = object.AddComponent<GridResourceCell>();
    // In the pattern {0} is replaced by the resource type and {1} by the rate, so 0.625 gives
    // "money: 0.6/s".
    cell.Setup("money", &label, "{0}: {1}/s");
    cell.Show(GetParam().Rate);
    EXPECT_EQ(label.GetText(), std::string("money: ") + GetParam().Shown + "/s");
}

INSTANTIATE_TEST_SUITE_P(Rates, GridResourceCellTests,
                         ::testing::Values(RoundingCase{0.625f, "0.6"}, RoundingCase{0.25f, "0.2"},
                                           RoundingCase{0.75f, "0.8"}, RoundingCase{0.0f, "0"}, RoundingCase{2.0f, "2"},
                                           RoundingCase{0.109375f, "0.1"}));

// The labels beyond the board: the fixture's step is 0.5 s and a cog turns 22.5 degrees a step (16 steps a turn).
class GridResourcesCounterTests : public Testing::BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        StartLevel(MakeLevel({"11111", "11511", "11111"}));
        StartStage(GameplayStage::Prepare);
    }

    // The type must be one that has a cell under the counter, because the children are found by
    // name and used without a check.
    [[nodiscard]] std::string Label(const std::string& type) const
    {
        auto* cell = Runtime->FindObjectsOfType<GridResourcesCounter>(true).front()->GetTransform().Find(
            "GridResourceCell_" + type);
        return cell->Find("Label")->GetGameObject().GetComponent<Engine::WorldText>()->GetText();
    }
    void Drag(GearItem& gear, Engine::Vector2Int cell)
    {
        // The frame before the drag brings the gear's position up to date; the three after it let
        // the drop reach the labels.
        StepFrames(1);
        Driver->DragWorld(*Camera, gear.GetTransform().Position(), Point(cell.x, cell.y)->Position(), 20);
        StepFrames(3);
    }
};

TEST_F(GridResourcesCounterTests, ADragRefreshesTheRatesOfTheGearsTouchingTheMainGearsSides)
{
    EXPECT_EQ(Label("money"), "<sprite name=money>0/s") << "only the main gear";
    // money 3.5 every turn: 1 / (0.5 x 4) x 1 contact x 3.5 / 16 = 0.109...
    Drag(Offer("bolt"), {3, 1});
    EXPECT_EQ(Label("money"), "<sprite name=money>0.1/s");
    // A gear that touches neither the main gear's sides nor a gear that does adds nothing.
    Drag(Offer("plank"), {0, 0});
    EXPECT_EQ(Label("wood"), "<sprite name=wood>0/s");
    EXPECT_EQ(Label("metal"), "<sprite name=metal>0/s");
}
} // namespace
