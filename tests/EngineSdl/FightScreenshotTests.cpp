/*
 * Plays level 1 without a window until both teams have a unit on the field, saves a screenshot,
 * and compares single pixels with the expected colours. The sample points are world positions
 * taken from the live objects and projected through the game's own camera. No frame may be stepped
 * between the capture and the reading of those positions, or the objects could move away from
 * where the picture shows them.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/Camera/MainCamera.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/ScreenshotPixels.h"
#include "Support/UiDriver.h"
#include "engine/Random/Random.h"
#include "engine/Sdl/SdlScreenshot.h"

namespace
{
using Core::ActionStage::Character;
using Core::ActionStage::Team;
using Testing::PixelAt;
using Testing::Rgb;

// The game booted headless into level 1, its fight started with the stand-in button, then drawn offscreen.
class FightScreenshotTests : public Testing::BootedGameFixture
{
protected:
    void TearDown() override
    {
        // Removing a file that doesn't exist is no error, so this also works when the test stopped
        // before the capture.
        std::filesystem::remove(path);
        BootedGameFixture::TearDown();
    }

    [[nodiscard]] static Character* FirstUnit(Team team)
    {
        for (const auto& entry : Character::All())
        {
            // Entries whose object is gone give null and are skipped. The result is null if the
            // team has no unit, which the wait for the first enemy relies on.
            if (Character* unit = entry.Get(); unit != nullptr && unit->Team() == team)
            {
                return unit;
            }
        }
        return nullptr;
    }

    // The process id keeps test processes that run at the same time from overwriting each other's
    // picture.
    std::string path =
        (std::filesystem::temp_directory_path() / ("cogfort-fight-shot-" + std::to_string(getpid()) + ".png")).string();
};

TEST_F(FightScreenshotTests, TowersAndUnitsAreDrawnWhereTheyStandDuringAction)
{
    // Seeded before the level starts, so that the random choices made while it loads repeat on
    // each run.
    Engine::Random::InitState(7);
    ASSERT_TRUE(StartLevel());
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    // Enemies appear some time after the fight starts, so this steps until one exists and fails if
    // the limit is reached.
    ASSERT_TRUE(StepUntil([] { return FirstUnit(Team::Enemies) != nullptr; }, 400));
    const auto& swordsman = Project().Resolve<Meta::UnitsMeta>()->GetPlayerUnit("swordsman-1").MetasByLevel().front();
    ASSERT_TRUE(Fight()->SpawnAlly(swordsman));
    StepFrames(30);

    ASSERT_TRUE(Engine::SdlScreenshot::Capture(*Runtime, path, 2));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting gives a fixed byte order of red, green, blue and alpha, whatever pixel format the
    // image loader chose. The result is a new surface, so both have to be freed.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    auto cameras = Engine::Runtime::Instance().FindObjectsOfType<Core::Camera::MainCamera>();
    // With a second main camera it would be unclear which one the sample points should be
    // projected through.
    ASSERT_EQ(cameras.size(), 1u);
    const Engine::Camera& camera = cameras.front()->GetCamera();
    const auto* fight = Fight();
    Character* enemy = FirstUnit(Team::Enemies);
    Character* ally = FirstUnit(Team::Allies);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(ally, nullptr);
    const Core::ActionStage::Tower* enemyTower = nullptr;
    for (auto* tower : Engine::Runtime::Instance().FindObjectsOfType<Core::ActionStage::Tower>())
    {
        // Keeps any tower other than the player's; if there is none the pointer stays null and the
        // check below stops the test.
        enemyTower = tower != fight->AllyTower() ? tower : enemyTower;
    }
    ASSERT_NE(enemyTower, nullptr);
    // The unit sprites stand on their skin object; its centre is the body's colour.
    auto body = [](Character& unit) { return unit.GetTransform().GetChild(0).Position(); };
    const struct
    {
        const char* What;
        Engine::Vector3 World;
        Rgb Expected;
    } cases[] = {
        {"the player's tower, intact, with its blue banner",
         fight->AllyTower()->GetTransform().Position(),
         {64, 115, 242}},
        {"the enemy's tower, intact, with its red banner", enemyTower->GetTransform().Position(), {217, 46, 38}},
        {"an enemy swordsman in red", body(*enemy), {255, 89, 77}},
        {"an allied swordsman in blue", body(*ally), {77, 128, 255}},
        {"the grass under the fight", {0.0f, 1.2f, 0.0f}, {89, 179, 77}},
        {"the sky above it", {0.0f, 6.5f, 0.0f}, {140, 191, 242}},
    };
    for (const auto& c : cases)
    {
        const Rgb got = PixelAt(picture, camera, c.World);
        // Each channel may differ by up to 8, and the description tells which sample failed.
        EXPECT_NEAR(got.R, c.Expected.R, 8) << c.What;
        EXPECT_NEAR(got.G, c.Expected.G, 8) << c.What;
        EXPECT_NEAR(got.B, c.Expected.B, 8) << c.What;
    }
    SDL_FreeSurface(picture);
}
} // namespace
