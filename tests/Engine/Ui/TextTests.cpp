/*
 * Checks that screen and world labels turn their markup into runs, and that a label finds its
 * sprites in its own asset or else in the shared default.
 */
#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextSpriteAsset.h"
#include "engine/Ui/WorldText.h"

namespace
{
class TextTests : public Testing::UiFixture
{
};

TEST_F(TextTests, UiAndWorldLabelsParseTheirTextOnce)
{
    auto& label = MakeRect("Label").GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(20.0f);
    label.SetText("<sprite name=Coins>+<color=#FFCC00>15</color>");
    ASSERT_EQ(label.Runs().size(), 3u);
    EXPECT_EQ(label.PlainText(), "+15");
    // At font size 20 the sprite takes 20 and the three characters 10 each, so 50.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 50.0f);

    // Switching rich text off reinterprets the text already set, so the tags become visible
    // characters.
    label.SetRichText(false);
    EXPECT_EQ(label.PlainText(), "<sprite name=Coins>+<color=#FFCC00>15</color>");

    auto& world = Engine::GameObject::Create("Reward").AddComponent<Engine::WorldText>();
    world.SetText("<color=red>+5</color>");
    EXPECT_EQ(world.FontSize(), 1.0f);
    // Two characters at half of the default font size of 1.
    EXPECT_FLOAT_EQ(world.PreferredWidth(), 1.0f);
    ASSERT_EQ(world.Runs().size(), 1u);
    EXPECT_EQ(world.Runs()[0].TextColor, Engine::Color::Red());
}

TEST_F(TextTests, SpriteTagsResolveInTheTextsAssetOrTheDefault)
{
    auto coin = std::make_shared<Engine::Sprite>();
    coin->Name = "coin";
    auto asset = std::make_shared<Engine::TextSpriteAsset>("Currencies");
    asset->Add("Coins", coin);
    Engine::TextSpriteAsset::SetDefault(asset);

    auto& label = MakeRect("Label").GetGameObject().AddComponent<Engine::Text>();
    EXPECT_EQ(label.SpriteAsset()->Find("Coins"), coin);
    EXPECT_EQ(label.SpriteAsset()->Find("Gems"), nullptr);
    auto own = std::make_shared<Engine::TextSpriteAsset>("Own");
    label.SetSpriteAsset(own);
    EXPECT_EQ(label.SpriteAsset(), own);
    // The default is static and would otherwise carry over into later tests.
    Engine::TextSpriteAsset::SetDefault(nullptr);
}
} // namespace
