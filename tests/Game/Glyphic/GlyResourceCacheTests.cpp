/*
 * Checks a cache of text resources keyed by a hash of the file name, and the initializer that
 * fills it from the global asset catalog. Initialization runs over several frames, sorts assets by
 * type and extension, and afterwards resource lookups are answered from the cache. Both the cache
 * and the catalog are shared by the whole process, so the fixture clears them around each case.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Glyphic/AddressablesGlyLoader/GlyResourceCache.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"

namespace
{
using namespace Glyphic;
using namespace Glyphic::AddressablesGlyLoader;

TEST(GlyNameKeyTests, HashesTheFileNameWithoutFoldersOrExtension)
{
    // ((0*33)^'a')*33 ^ 'b' = 97*33 ^ 98
    EXPECT_EQ(GlyResourceCache::NameKey("ab"), (97 * 33) ^ 98);
    EXPECT_EQ(GlyResourceCache::NameKey("Fonts/Sub/ab.asset"), GlyResourceCache::NameKey("ab"));
    // Both kinds of slash end a folder name, and the extension is cut whatever its case.
    EXPECT_EQ(GlyResourceCache::NameKey("x\\ab.MAT"), GlyResourceCache::NameKey("ab"));
    // One UTF-16 unit per character, not per UTF-8 byte.
    EXPECT_EQ(GlyResourceCache::NameKey("\xC3\xA9"), 0xE9);
}

class GlyphicInitializerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Clears the state before the case as well as after it, so leftovers from other tests that
        // use the same statics can't affect the result.
        GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().Clear();
    }
    void TearDown() override
    {
        GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().Clear();
        RuntimeFixture::TearDown();
    }
};

TEST_F(GlyphicInitializerTests, FillsTheCacheByTypeExtensionAndFirstNameThenAnswersLookups)
{
    auto& catalog = Engine::AssetCatalog::Global();
    const std::vector<std::string> fonts{"gly_fonts"};
    catalog.Register<GlyFontAsset>(
        "A/Main.asset", [] { return std::make_shared<GlyFontAsset>(GlyFontAsset{"first"}); }, fonts);
    // This has the same name key as the font above. The first one registered is kept, so the cache
    // holds one font, named "first".
    catalog.Register<GlyFontAsset>(
        "B/Main.ASSET", [] { return std::make_shared<GlyFontAsset>(GlyFontAsset{"second"}); }, fonts);
    // A material counts only with the .mat extension, so this one is left out. The next one is
    // taken, because the case of the extension is ignored.
    catalog.Register<GlyMaterial>(
        "A/Glow.asset", [] { return std::make_shared<GlyMaterial>(GlyMaterial{"wrong"}); }, fonts);
    catalog.Register<GlyMaterial>(
        "A/Outline.Mat", [] { return std::make_shared<GlyMaterial>(GlyMaterial{"outline"}); }, fonts);
    catalog.Register<GlySpriteAsset>(
        "Icons.asset", [] { return std::make_shared<GlySpriteAsset>(GlySpriteAsset{"icons"}); }, {"gly_sprites"});
    catalog.Register<GlySettings>("GLY Settings", [] { return std::make_shared<GlySettings>(); });

    auto init = GlyphicInitializer::InitializeAsync();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 30));
    ASSERT_TRUE(GlyphicInitializer::IsInitialized());
    EXPECT_EQ(GlyResourceCache::FontAssets().size(), 1u);
    EXPECT_EQ(GlyResourceCache::FontAssets().begin()->second->Name, "first");
    EXPECT_EQ(GlyResourceCache::Materials().size(), 1u);
    // The folder in the path plays no part: the key is made from "Main" alone, which finds the
    // font registered under A.
    auto font = Engine::Resources::Load<GlyFontAsset>("Fonts & Materials/Main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name, "first");
    // Settings are found by type, whatever path is asked for.
    EXPECT_NE(Engine::Resources::Load<GlySettings>("anything"), nullptr);
    // Once initialized, a further call is complete immediately, without stepping a frame.
    EXPECT_TRUE(GlyphicInitializer::InitializeAsync().IsCompleted());
}

TEST_F(GlyphicInitializerTests, AFailedFillIsLoggedAndLabelsStillAppear)
{
    // The setup has emptied the catalog, so the fill finds nothing to load. The task still
    // completes successfully and the initialized flag is set, so code waiting on it goes on, and
    // the failure is visible only in the log.
    auto init = GlyphicInitializer::InitializeAsync();
    ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 30));
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(GlyphicInitializer::IsInitialized());
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Failed to load the text resources"));
}
} // namespace
