/*
 * Checks that the painter names carried by the content's sprites resolve in the painter registry,
 * for the booted game's scenes and for the icons of currencies and rewards. The scene test looks
 * twice, in the menu and in the running fight, and reads the log for what happened in between. The
 * icon test asks for icons by id and compares the painters given by the currency icon, the painter
 * table and the text tag.
 */
#include <string>

#include <gtest/gtest.h>

#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "art/IconPainters.h"
#include "engine/Core/Runtime.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextSpriteAsset.h"
#include "scenes/UiViewConfigs.h"

namespace
{
class ContentSpritesTests : public Testing::BootedGameFixture
{
protected:
    // Every sprite on a renderer or an image of the loaded scenes, inactive ones included, names a painter.
    void ExpectEveryShownSpritePainted()
    {
        for (auto* image : Engine::Runtime::Instance().FindObjectsOfType<Engine::Image>(true))
        {
            // An image without a sprite or with an empty painter name has nothing to look up and
            // is passed over.
            if (const auto& sprite = image->GetSprite(); sprite && !sprite->Painter.empty())
            {
                EXPECT_TRUE(Engine::PainterRegistry::Contains(sprite->Painter)) << sprite->Name;
            }
        }
        for (auto* renderer : Engine::Runtime::Instance().FindObjectsOfType<Engine::SpriteRenderer>(true))
        {
            if (const auto& sprite = renderer->GetSprite(); sprite && !sprite->Painter.empty())
            {
                EXPECT_TRUE(Engine::PainterRegistry::Contains(sprite->Painter)) << sprite->Name;
            }
        }
    }
};

TEST_F(ContentSpritesTests, TheMenuTheLevelAndTheFightNameOnlyPaintersThatExist)
{
    ExpectEveryShownSpritePainted();
    ASSERT_TRUE(StartLevel());
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    StepFrames(600);
    ExpectEveryShownSpritePainted();
    // Covers sprites that were painted and gone before the second look.
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "Unknown sprite painter"));
}

TEST_F(ContentSpritesTests, EveryCurrencyHasItsOwnIconInCountersAndInTextTags)
{
    for (const char* id : {"soft", "hard", "money", "wood", "metal"})
    {
        const auto icon = Content::CurrencyIcon(id);
        EXPECT_EQ(icon->Painter, Content::IconPainters::PainterFor(id));
        EXPECT_TRUE(Engine::PainterRegistry::Contains(icon->Painter)) << id;
        const auto tagged = Engine::TextSpriteAsset::Default()->Find(id);
        ASSERT_NE(tagged, nullptr) << id;
        EXPECT_EQ(tagged->Painter, icon->Painter);
    }
    for (const char* reward : {"heal-unit", "heal-base", "armor-base"})
    {
        EXPECT_TRUE(Engine::PainterRegistry::Contains(Content::IconPainters::PainterFor(reward))) << reward;
    }
    // The icons differ from each other, not one disc in five colours.
    const auto coin = Engine::PainterRegistry::Paint(*Content::CurrencyIcon("soft"));
    const auto gem = Engine::PainterRegistry::Paint(*Content::CurrencyIcon("hard"));
    int differentAlpha = 0;
    for (int y = 0; y < coin.Height(); ++y)
    {
        for (int x = 0; x < coin.Width(); ++x)
        {
            // Each pixel is cut to opaque or not at alpha 0.5, so a difference in colour alone
            // counts for nothing. The bounds come from the coin, so both icons must share one
            // size. With 100 x 100 pixels, more than 1000 must differ.
            differentAlpha += (coin.GetPixel(x, y).a > 0.5f) != (gem.GetPixel(x, y).a > 0.5f) ? 1 : 0;
        }
    }
    EXPECT_GT(differentAlpha, coin.Width() * coin.Height() / 10) << "the silhouettes differ";
}
} // namespace
