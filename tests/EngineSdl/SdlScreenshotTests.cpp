/*
 * Renders small scenes offscreen through SdlScreenshot::Capture, loads the written PNG back and
 * compares single pixels with the expected colours. The fixture gives each test its own file path
 * and helpers that place a camera and one-unit sprites. PixelAt maps a world point through the
 * same camera to a pixel of the half-size picture, so the cases are written in world coordinates.
 * The last two tests cover a frame with no camera and a path that cannot be written.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Sdl/SdlScreenshot.h"

namespace
{
using namespace Engine;

struct Rgb
{
    int R;
    int G;
    int B;
};

class SdlScreenshotTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The process id and the test name keep parallel runs and neighbouring tests from sharing
        // a file.
        path = (std::filesystem::temp_directory_path() /
                ("cogfort-shot-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
                   .string();
    }
    void TearDown() override
    {
        // Removing a missing file is no error, so this also holds for a test that never writes to
        // path.
        std::filesystem::remove(path);
        RuntimeFixture::TearDown();
    }

    Camera& AddCamera(Color background)
    {
        auto& object = GameObject::Create("Main Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(5.0f);
        camera.SetBackgroundColor(background);
        return camera;
    }
    SpriteRenderer& AddSquare(const char* name, Vector3 position, Color color, const char* painter = "Rect")
    {
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = name;
        // 64 pixels at 64 pixels per unit make a sprite one world unit wide, reaching 0.5 to each
        // side of its position.
        sprite->Size = {64, 64};
        sprite->PixelsPerUnit = 64;
        sprite->Painter = painter;
        sprite->BaseColor = color;
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }
    // The pixel of the saved picture (540x960, top row first) under a world point.
    static Rgb PixelAt(SDL_Surface* surface, const Camera& camera, Vector3 world)
    {
        const Vector3 screen = camera.WorldToScreenPoint(world); // 1080x1920, y up
        const int x = static_cast<int>(screen.x * 0.5f);
        // Screen y grows upwards but picture rows grow downwards, so y is flipped before halving:
        // screen y 384 gives (1920 - 384) * 0.5 = row 768.
        const int y = static_cast<int>((1920.0f - screen.y) * 0.5f);
        // RGBA32 fixes the byte order in memory as R, G, B, A whatever format the PNG was loaded
        // in. Rows are stepped by pitch, which counts bytes and may include padding.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        Rgb result{bytes[0], bytes[1], bytes[2]};
        SDL_FreeSurface(rgba);
        return result;
    }

    std::string path;
};

TEST_F(SdlScreenshotTests, OffscreenFrameShowsTheSpriteWhereItStands)
{
    auto& camera = AddCamera(Color(0.0f, 0.0f, 1.0f, 1.0f));
    AddSquare("RedSquare", {2, 1, 0}, Color::Red());
    auto& green = AddSquare("GreenOnTop", {-2, -1, 0}, Color::Green());
    // Green and Hidden share one position and Hidden is added later, so the sorting order is what
    // must put green on top.
    green.SetSortingOrder(1);
    AddSquare("Hidden", {-2, -1, 0}, Color::Red()); // drawn under the green one
    auto& tinted = AddSquare("Tinted", {0, 3, 0}, Color::White(), "Circle");
    tinted.SetColor(Color(1.0f, 1.0f, 0.0f, 1.0f));

    ASSERT_TRUE(SdlScreenshot::Capture(*Runtime, path, 3));
    ASSERT_TRUE(std::filesystem::exists(path));
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);

    // The red square spans x 1.5 to 2.5, so the point at 2.8 lies just past its edge and must show
    // the blue background.
    const struct
    {
        const char* What;
        Vector3 World;
        Rgb Expected;
    } cases[] = {
        {"red square centre", {2, 1, 0}, {255, 0, 0}},
        {"green drawn over red by order", {-2, -1, 0}, {0, 255, 0}},
        {"yellow tint of a white circle", {0, 3, 0}, {255, 255, 0}},
        {"background", {0, -3, 0}, {0, 0, 255}},
        {"beside the red square", {2.8f, 1, 0}, {0, 0, 255}},
    };
    for (const auto& c : cases)
    {
        const Rgb got = PixelAt(picture, camera, c.World);
        EXPECT_NEAR(got.R, c.Expected.R, 8) << c.What;
        EXPECT_NEAR(got.G, c.Expected.G, 8) << c.What;
        EXPECT_NEAR(got.B, c.Expected.B, 8) << c.What;
    }
    SDL_FreeSurface(picture);
}

TEST_F(SdlScreenshotTests, FlippedAndTurnedSpritesKeepTheirPicture)
{
    // Left half red, right half green.
    PainterRegistry::Register("TestHalves",
                              [](PixelCanvas& canvas, const Sprite&)
                              {
                                  // The order matters: green fills the whole canvas first, then
                                  // red covers its left half.
                                  canvas.Fill(Color::Green());
                                  canvas.FillRect(0.0f, 0.0f, static_cast<float>(canvas.Width()) / 2.0f,
                                                  static_cast<float>(canvas.Height()), Color::Red());
                              });
    auto& camera = AddCamera(Color::Black());
    AddSquare("Plain", {-2, 2, 0}, Color::White(), "TestHalves");
    AddSquare("Flipped", {2, 2, 0}, Color::White(), "TestHalves").SetFlipX(true);
    auto& turned = AddSquare("Turned", {0, -2, 0}, Color::White(), "TestHalves");
    // A half turn about z also swaps top and bottom, but the halves look the same along y, so only
    // the left-right swap shows.
    turned.GetTransform().SetEulerAngles({0, 0, 180});
    auto& half = AddSquare("Sliced", {0, 0, 0}, Color::White(), "TestHalves");
    half.SetDrawMode(SpriteDrawMode::Tiled);
    // Two units of a one-unit sprite give two tiles, -1 to 0 and 0 to 1, each red in its left
    // half. A stretched sprite would be red from -1 to 0 and green after it, so the red expected
    // at 0.3 tells tiling from stretching.
    half.SetSize({2.0f, 1.0f});

    ASSERT_TRUE(SdlScreenshot::Capture(*Runtime, path, 1));
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr);
    const struct
    {
        const char* What;
        Vector3 World;
        bool Red;
    } cases[] = {
        {"plain left", {-2.3f, 2, 0}, true},        {"plain right", {-1.7f, 2, 0}, false},
        {"flipped left", {1.7f, 2, 0}, false},      {"flipped right", {2.3f, 2, 0}, true},
        {"turned left", {-0.3f, -2, 0}, false},     {"turned right", {0.3f, -2, 0}, true},
        {"first tile left", {-0.7f, 0, 0}, true},   {"second tile left", {0.3f, 0, 0}, true},
        {"second tile right", {0.7f, 0, 0}, false},
    };
    for (const auto& c : cases)
    {
        const Rgb got = PixelAt(picture, camera, c.World);
        // Both channels are checked so that a black background pixel fails whichever half was
        // expected.
        EXPECT_EQ(got.R > 200, c.Red) << c.What;
        EXPECT_EQ(got.G > 200, !c.Red) << c.What;
    }
    SDL_FreeSurface(picture);
}

TEST_F(SdlScreenshotTests, WithoutACameraTheFrameIsTheDefaultBackground)
{
    ASSERT_TRUE(SdlScreenshot::Capture(*Runtime, path, 1));
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 480 and column 270 are the middle of the 540x960 picture.
    const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + 480 * rgba->pitch + 270 * 4;
    EXPECT_NEAR(bytes[0], 26, 2);
    EXPECT_NEAR(bytes[2], 31, 2);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
}

// The parent directory does not exist, so the file cannot be created; the call must return false
// and log exactly one error.
TEST_F(SdlScreenshotTests, UnwritablePathFailsAndIsLogged)
{
    EXPECT_FALSE(SdlScreenshot::Capture(*Runtime, "/nonexistent-dir/x/shot.png", 1));
    EXPECT_EQ(Log->Count(LogLevel::Error), 1u);
}
} // namespace
