#include <string>

#include <gtest/gtest.h>

#include "engine/Sdl/SdlRenderer.h"
#include "engine/Sdl/SdlTextMeasurer.h"

namespace
{
using Engine::SdlTextMeasurer;

// Widths are kept by line between frames; what is measured again must be what the font measures, at every size,
// also once the kept lines have run past their bound and been dropped.
TEST(SdlTextMeasurerTests, KeptWidthsAreTheFontsAtEverySizeAndSurviveTheBound)
{
    const auto measurer = SdlTextMeasurer::Open(Engine::SdlRenderer::kFontPath);
    ASSERT_NE(measurer, nullptr);
    const auto fresh = SdlTextMeasurer::Open(Engine::SdlRenderer::kFontPath);
    const std::string line = "Level 12 - 340";
    const float width = measurer->LineWidth(line, 32.0f);
    EXPECT_GT(width, 0.0f);
    EXPECT_EQ(measurer->LineWidth(line, 32.0f), width);
    EXPECT_EQ(measurer->LineWidth(line, 64.0f), width * 2.0f) << "the kept width is scaled to the asked size";
    EXPECT_GT(measurer->LineWidth(line + "0", 32.0f), width) << "each line is kept on its own";
    EXPECT_EQ(measurer->LineWidth(std::string_view(line).substr(0, 5), 32.0f), fresh->LineWidth("Level", 32.0f));
    for (size_t i = 0; i <= SdlTextMeasurer::kMaxCachedLines; ++i)
    {
        (void)measurer->LineWidth(std::to_string(i), 20.0f);
    }
    EXPECT_EQ(measurer->LineWidth(line, 32.0f), fresh->LineWidth(line, 32.0f));
    EXPECT_EQ(measurer->LineWidth("777", 20.0f), fresh->LineWidth("777", 20.0f));
    EXPECT_EQ(measurer->LineWidth("", 20.0f), 0.0f);
}
} // namespace
