/*
 * Checks that animation names compare by exact text, whether they are built from a literal, a
 * string or a part of a longer text.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Animation/AnimationName.h"

using Engine::AnimationName;

TEST(AnimationNameTests, EqualTextsAreOneNameWhateverTheyAreMadeFrom)
{
    const std::string text = "Attack";
    const std::string_view longer = "Attacker";
    const AnimationName fromLiteral = "Attack";
    const AnimationName fromString = text;
    // The view covers the first six characters of "Attacker" with no terminator after them, so the
    // name has to respect the view's length.
    const AnimationName fromPartOfAText = longer.substr(0, 6);
    EXPECT_EQ(fromLiteral, fromString);
    EXPECT_EQ(fromLiteral, fromPartOfAText);
    EXPECT_EQ(&fromLiteral.Text(), &fromPartOfAText.Text()) << "one shared entry, compared by address";
    EXPECT_FALSE(fromLiteral == AnimationName("attack")) << "case counts";
    EXPECT_FALSE(fromLiteral == AnimationName(longer));
    EXPECT_EQ(fromLiteral.Text(), "Attack");
    EXPECT_TRUE(AnimationName().Empty());
    EXPECT_EQ(AnimationName(), AnimationName(""));
    EXPECT_FALSE(fromLiteral.Empty());
}
