/*
 * Draws two coloured images and a text label on the canvas, captures the frame to a PNG and
 * samples pixels of it. Positions passed to MakeImage and MakeRect are offsets from the canvas
 * centre, so the checks add them to (540, 960) before PixelAt halves them and flips y.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Sdl/SdlScreenshot.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiMaterial.h"

namespace
{
using namespace Engine;

class SdlUiScreenshotTests : public Testing::UiFixture
{
protected:
    void TearDown() override
    {
        std::filesystem::remove(path);
        UiFixture::TearDown();
    }
    // The saved picture is half the reference size; canvas units here are reference pixels, y up.
    static SDL_Color PixelAt(SDL_Surface* rgba, float x, float y)
    {
        // The surface must already be RGBA32, since the four bytes are read in that order.
        const int px = static_cast<int>(x * 0.5f);
        const int py = static_cast<int>((1920.0f - y) * 0.5f);
        const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch + px * 4;
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    std::string path =
        (std::filesystem::temp_directory_path() / ("cogfort-ui-shot-" + std::to_string(getpid()) + ".png")).string();
};

TEST_F(SdlUiScreenshotTests, ImagesAndTextsAppearOverTheWorld)
{
    auto& panel = MakeImage("Panel", nullptr, {-200, 300}, {300, 200});
    panel.SetColor(Color(0, 1, 0, 1));
    auto& locked = MakeImage("Locked", nullptr, {200, 300}, {300, 200});
    locked.SetColor(Color(1, 0, 0, 1));
    auto grey = UiMaterial::Create("Grey");
    grey->SetGrayscale(true);
    // Only this image gets the grey material; the panel keeps its plain green for comparison.
    locked.SetMaterial(grey);
    auto& labelRect = MakeRect("Label", nullptr, {0, -300}, {800, 200});
    auto& label = labelRect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(120.0f);
    label.SetColor(Color::White());
    label.SetText("COGFORT");

    ASSERT_TRUE(SdlScreenshot::Capture(*Runtime, path, 2));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // Reference point (340, 1260) becomes column 170, row (1920 - 1260) / 2 = 330.
    const SDL_Color green = PixelAt(picture, 540 - 200, 960 + 300);
    EXPECT_EQ(green.r, 0);
    EXPECT_EQ(green.g, 255);
    const SDL_Color greyed = PixelAt(picture, 540 + 200, 960 + 300);
    EXPECT_EQ(greyed.r, greyed.g) << "the grey look";
    // Pure red turns into its brightness weight, about 0.3 * 255 = 77, in all channels.
    EXPECT_NEAR(greyed.r, 77, 3);

    // The label's box holds bright glyph pixels; the space beside it keeps the background.
    int bright = 0;
    // The scan stays inside the 800x200 label box and takes 190 * 30 = 5700 samples, two saved
    // pixels apart. Exact glyph shapes do not matter, only that more than 50 samples are nearly
    // white.
    for (int x = 540 - 380; x < 540 + 380; x += 4)
    {
        for (int y = 960 - 360; y < 960 - 240; y += 4)
        {
            const SDL_Color c = PixelAt(picture, static_cast<float>(x), static_cast<float>(y));
            bright += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 50);
    // The label box starts at x 140, so x 60 is outside it at the same height.
    const SDL_Color beside = PixelAt(picture, 60, 960 - 300);
    EXPECT_LT(beside.r, 60);
    SDL_FreeSurface(picture);
}
} // namespace
