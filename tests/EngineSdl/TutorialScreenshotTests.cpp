#include <filesystem>
#include <string>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/Game/TutorialPlayer.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Core/GameObject.h"
#include "engine/Sdl/SdlScreenshot.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Testing::TutorialPlayer;

struct Rgb
{
    int R;
    int G;
    int B;
    [[nodiscard]] int Sum() const { return R + G + B; }
};

// The first launch drawn offscreen during its first guided drag.
class TutorialScreenshotTests : public Testing::BootedGameFixture
{
protected:
    TutorialScreenshotTests()
    {
        CompletedTutorials.clear();
        WaitForMenu = false;
    }

    void TearDown() override
    {
        std::filesystem::remove(path);
        BootedGameFixture::TearDown();
    }

    // The pixel of the saved picture (540x960, top row first) under a screen point (1080x1920, y up).
    static Rgb PixelAt(SDL_Surface* rgba, Engine::Vector2 screen)
    {
        const int x = static_cast<int>(screen.x * 0.5f);
        const int y = static_cast<int>((1920.0f - screen.y) * 0.5f);
        const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return {bytes[0], bytes[1], bytes[2]};
    }

    std::string path =
        (std::filesystem::temp_directory_path() / ("cogfort-tutorial-shot-" + std::to_string(getpid()) + ".png"))
            .string();
};

TEST_F(TutorialScreenshotTests, TheFirstDragShowsTheDarkCoverItsHolesAndTheFinger)
{
    ASSERT_TRUE(StepUntil(
        []
        {
            return TutorialPlayer::Holes().size() == 2 && TutorialPlayer::FingerShown() &&
                   LoadedScene("LoadingScreen Default") == nullptr;
        },
        1200));
    StepFrames(20);
    // The first target cell, right of the main gear and up, and an empty cell of the same row at the board's edge.
    auto gameplay = SceneContainer("Gameplay");
    auto spawner = gameplay->Resolve<Core::GameGrid::GearSpawner>();
    auto grid = gameplay->Resolve<Core::GameGrid::IGameGrid>();
    Core::GameGrid::GridPointList mainPoints;
    ASSERT_TRUE(
        gameplay->Resolve<Core::GameGrid::IGridPointsManager>()->FindPointsByItem(*spawner->MainGear(), mainPoints));
    const Engine::Vector2Int main = mainPoints.front()->Coord();
    auto cellAt = [&](Engine::Vector2Int coord)
    {
        for (const auto& point : grid->Points())
        {
            if (point->Coord() == coord)
            {
                return TutorialPlayer::BoardScreenPoint(point->Position());
            }
        }
        return Engine::Vector2(0.0f, 0.0f);
    };
    const Engine::Vector2 inTargets = cellAt({main.x + 1, main.y + 1});
    const Engine::Vector2 coveredCell = cellAt({main.x - 2, main.y + 1});
    auto& finger = TutorialPlayer::Overlay()->GetFinger();
    auto* picture =
        finger.GetGameObject().GetTransform().GetChild(0).GetChild(0).GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(picture, nullptr);

    ASSERT_TRUE(Engine::SdlScreenshot::Capture(*Runtime, path, 1));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // The sky of the fight, far from both holes, lies under the dark cover.
    const Rgb covered = PixelAt(shot, {540.0f, 1800.0f});
    EXPECT_LT(covered.Sum(), 200) << covered.R << "," << covered.G << "," << covered.B;
    // A target cell shows untinted through its hole, an empty cell like it outside the hole is darkened.
    const Rgb hole = PixelAt(shot, inTargets);
    const Rgb dimmed = PixelAt(shot, coveredCell);
    EXPECT_GT(hole.Sum(), dimmed.Sum() * 2)
        << hole.R << "," << hole.G << "," << hole.B << " against " << dimmed.R << "," << dimmed.G << "," << dimmed.B;
    // The hand's palm is drawn in its skin colour where the finger stands.
    Engine::Canvas::ForceUpdateCanvases();
    const Rgb hand = PixelAt(shot, Testing::UiDriver::ScreenCenter(*picture->GetRectTransform()));
    EXPECT_NEAR(hand.R, 255, 12);
    EXPECT_NEAR(hand.G, 222, 12);
    EXPECT_NEAR(hand.B, 189, 12);
    SDL_FreeSurface(shot);
}
} // namespace
