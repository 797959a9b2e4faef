#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"
#include "Core/GameGrid/Tiles/CompositeTileBuilder.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Meta/GearsMeta.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/ScreenshotPixels.h"
#include "Support/UiDriver.h"
#include "art/GearTileSprites.h"
#include "engine/Camera/Camera.h"
#include "engine/Random/Random.h"
#include "engine/Sdl/SdlScreenshot.h"

namespace
{
using Testing::PixelAt;
using Testing::Rgb;
using namespace Core::GameGrid;

// Level 1 booted headless, a money gear dragged onto the board in Prepare, then drawn offscreen.
class BoardScreenshotTests : public Testing::BootedGameFixture
{
protected:
    void TearDown() override
    {
        if (std::getenv("COGFORT_KEEP_SHOT") == nullptr)
        {
            std::filesystem::remove(path);
        }
        BootedGameFixture::TearDown();
    }

    std::string path =
        (std::filesystem::temp_directory_path() / ("cogfort-board-shot-" + std::to_string(getpid()) + ".png")).string();
};

TEST_F(BoardScreenshotTests, APlacedGearShowsItsOutlineAndItsFillInItsRewardColours)
{
    Engine::Random::InitState(7);
    ASSERT_TRUE(StartLevel());
    auto container = SceneContainer("Gameplay");
    auto spawner = container->Resolve<GearSpawner>();
    auto grid = container->Resolve<IGameGrid>();
    auto& camera = container->Resolve<BoardCamera>()->GetCamera();
    const Meta::GearConfig* coin = nullptr;
    for (const auto& config : Project().Resolve<Meta::GearsMeta>()->Configs())
    {
        coin = coin == nullptr && config.Id == "coin-gear" && config.Level == 1 ? &config : coin;
    }
    ASSERT_NE(coin, nullptr);
    spawner->Respawn(std::vector<Meta::GearConfig>{*coin});
    auto* gear = spawner->SortingRoot().Gears().front();
    // The refilled row's old gears go at the end of the frame.
    StepFrames(1);
    // A free cell beside the main gear.
    const auto mainCell = spawner->MainGear()->Points().front()->Coord();
    const auto cell = GameGridExtensions::GetPoint(*grid, {mainCell.x + 1, mainCell.y});
    ASSERT_TRUE(cell && !cell->IsLocked());
    Testing::UiDriver ui(*Runtime);
    ui.DragWorld(camera, gear->GetTransform().Position(), cell->Position(), 20);
    StepFrames(30);
    ASSERT_FALSE(gear->Points().empty());
    // Prepare counts no turns; half a payment's progress is shown as it would be in the fight.
    gear->Builder().TilesBuilder()->ShowProgress(0.5f);
    StepFrames(2);

    ASSERT_TRUE(Engine::SdlScreenshot::Capture(*Runtime, path, 2));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    const auto centre = cell->Position();
    const auto rim = Content::GearTileSprites::RewardColor("money");
    // The outline's rim lies on the cell's border, half outside it; below the cog's teeth.
    const Rgb edge = PixelAt(picture, camera, centre + Engine::Vector3(0.0f, 0.0f, -0.54f));
    EXPECT_NEAR(edge.R, static_cast<int>(rim.r * 255.0f), 12);
    EXPECT_NEAR(edge.G, static_cast<int>(rim.g * 255.0f), 12);
    EXPECT_NEAR(edge.B, static_cast<int>(rim.b * 255.0f), 12);
    // The fill covers the upper half of the gear's box, from its far edge down: the same spot of the cog mirrored
    // below the centre shows no fill.
    const auto fill = Content::GearTileSprites::ProgressSprite("money")->BaseColor;
    const Rgb filled = PixelAt(picture, camera, centre + Engine::Vector3(0.12f, 0.0f, 0.3f));
    const Rgb bare = PixelAt(picture, camera, centre + Engine::Vector3(0.12f, 0.0f, -0.3f));
    auto distance = [&](const Rgb& c)
    {
        return std::abs(c.R - static_cast<int>(fill.r * 255.0f)) + std::abs(c.G - static_cast<int>(fill.g * 255.0f)) +
               std::abs(c.B - static_cast<int>(fill.b * 255.0f));
    };
    EXPECT_LT(distance(filled) + 60, distance(bare)) << "filled " << filled.R << "," << filled.G << "," << filled.B
                                                     << " bare " << bare.R << "," << bare.G << "," << bare.B;
    SDL_FreeSurface(picture);
}
} // namespace
