/*
 * Checks the rich text tags that GLYSprite and GLYMat put around amounts and texts, and the colour
 * digits of ColorHex, by comparing whole strings.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Hollin/Utils/UI/ColorHex.h"
#include "Hollin/Utils/UI/GLYMat.h"
#include "Hollin/Utils/UI/GLYSprite.h"

using namespace Hollin::Utils;
using Engine::Color;

TEST(GLYSpriteTests, SpriteTagsAndAmounts)
{
    EXPECT_EQ(GLYSprite::Apply("soft"), "<sprite name=soft>");
    EXPECT_EQ(GLYSprite::Apply("soft", -25), "<sprite name=soft>-25");
    EXPECT_EQ(GLYSprite::ApplySide("soft", 150, false), "<sprite name=soft>150");
    EXPECT_EQ(GLYSprite::ApplySide("soft", 150, true), "150<sprite name=soft>");
    // False colours the amount but not the sprite tag; true leaves the amount plain.
    EXPECT_EQ(GLYSprite::Apply("hard", 30, false), "<sprite name=hard><color=#AD0216>30</color>");
    EXPECT_EQ(GLYSprite::Apply("hard", 30, true), "<sprite name=hard>30");
    EXPECT_EQ(GLYSprite::Apply("hard", 1000000, Color(1, 0.5f, 0)), "<sprite name=hard><#FF8000>1000000</color>");
}

TEST(GLYMatTests, MaterialTags)
{
    GLYMat mat("Outline Gold");
    EXPECT_EQ(mat.Apply("Win"), "<material=\"Outline Gold\">Win</material>");
    EXPECT_EQ(mat.Apply("Win", "#112233"), "<material=\"Outline Gold\"><#112233>Win</color></material>");
    // A Color gets its hash sign while the tag is built; a string colour must bring its own.
    EXPECT_EQ(mat.Apply("Win", Color(0, 0, 1)), "<material=\"Outline Gold\"><#0000FF>Win</color></material>");
}

TEST(ColorHexTests, ChannelsClampAndRoundToTheNearestByte)
{
    EXPECT_EQ(ColorHex::ToRgb(Color(0.678431392f, 0.00784313772f, 0.0862745121f)), "AD0216");
    // 0.5 * 255 is 127.5 and rounds to 128, hex 80; 2 and -1 are clamped to FF and 00. In the next
    // check NaN counts as 0.
    EXPECT_EQ(ColorHex::ToRgb(Color(2, -1, 0.5f)), "FF0080");
    EXPECT_EQ(ColorHex::ToRgb(Color(std::numeric_limits<float>::quiet_NaN(), 1, 1)), "00FFFF");
}
