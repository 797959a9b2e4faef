/*
 * Checks how BoardFraming arranges a level's board, the offer row and an orthographic camera.
 * SetUp builds the three objects and hands them to the component, then the test body starts a
 * level of each size and reads back the row's position and the camera's size and position. World z
 * is the vertical direction of the view, so the height checks compare z values and the width check
 * goes through the camera's aspect.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Core/GameGrid/View/BoardFraming.h"
#include "Meta/LevelConfig.h"
#include "Support/RuntimeFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"

namespace
{
using Core::GameGrid::BoardFraming;

struct BoardCase
{
    const char* Name;
    int Columns;
    int Rows;
};

// The board's camera as the level scene sets it up: looking straight down on the x-z plane, drawn in the lower
// 42% of a 1080x1920 screen.
class BoardFramingTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<BoardCase>
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto& eye = Engine::GameObject::Create("Board Camera", *Scene);
        eye.GetTransform().SetPosition({100.0f, 10.0f, -0.75f});
        eye.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        Camera = &eye.AddComponent<Engine::Camera>();
        // Together with the camera's z of -0.75 this shows z from -4.05 to 2.55. A board of four
        // or five rows fits that height as it is, but seven rows reach up to 3.5, so the camera
        // has to change.
        Camera->SetOrthographicSize(3.3f);
        Camera->SetViewportRect({0.0f, 0.08f, 1.0f, 0.42f});
        Board = &Engine::GameObject::Create("Board", *Scene).GetTransform();
        Board->SetPosition({100.0f, 0.0f, 0.0f});
        Row = &Engine::GameObject::Create("OfferRow", *Scene).GetTransform();
        Row->SetPosition({100.0f, 0.0f, -3.1f});
        Framing = &Board->GetGameObject().AddComponent<BoardFraming>();
        Framing->Setup(Camera, Board, Row, {});
    }

    static std::shared_ptr<const Meta::ILevelConfig> Level(int columns, int rows)
    {
        return std::make_shared<Meta::LevelConfig>("grass", Meta::LevelBaseSettings(1, 10),
                                                   Meta::LevelGridSettings({columns, rows}, {}),
                                                   Meta::LevelGearSettings(), Meta::WaveList{}, Meta::WinLoseRewards());
    }

    Engine::Camera* Camera = nullptr;
    Engine::Transform* Board = nullptr;
    Engine::Transform* Row = nullptr;
    BoardFraming* Framing = nullptr;
};

TEST_P(BoardFramingTests, TheRowSitsUnderTheBoardAndTheViewHoldsBoth)
{
    const auto& c = GetParam();
    Framing->OnGameStart(Level(c.Columns, c.Rows));
    // The board is centred on z = 0 with cells one unit high: seven rows span -3.5 to 3.5, so the
    // row's line must lie below -4.
    const float boardBottom = -static_cast<float>(c.Rows) / 2.0f;
    const float boardTop = static_cast<float>(c.Rows) / 2.0f;
    // A gear of the row reaches half a cell either side of the row's line.
    EXPECT_LT(Row->Position().z + 0.5f, boardBottom) << "the offer row runs into the board";
    EXPECT_FLOAT_EQ(Row->Position().x, 100.0f);

    // The size is half the view's height, so the view reaches from middle - size to middle + size.
    // Both values are read after OnGameStart, which may change them.
    const float size = Camera->OrthographicSize();
    const float middle = Camera->GetTransform().Position().z;
    EXPECT_GE(middle + size, boardTop) << "the board's top row is cut off";
    EXPECT_LE(middle - size, Row->Position().z - 0.5f) << "the offer row is cut off";
    EXPECT_GE(size * Camera->Aspect(), static_cast<float>(c.Columns) / 2.0f) << "the board is wider than the view";
    // The size set up for the scene is a lower limit: a small board must not zoom the camera in.
    EXPECT_GE(size, 3.3f);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardFramingTests,
                         ::testing::Values(BoardCase{"FiveByFour", 5, 4}, BoardCase{"SixByFive", 6, 5},
                                           BoardCase{"SixBySeven", 6, 7}, BoardCase{"EightByFour", 8, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });
} // namespace
