/*
 * Fills the asset catalog with the text package's fonts, materials, sprite asset and settings.
 * Each entry pairs a key with a function that makes the asset, and most also carry a label list.
 * The assets refer to one another by name, not by pointer.
 */
#include "scenes/TextResources.h"

#include "Glyphic/GlyAssets.h"
#include "engine/Assets/AssetCatalog.h"

namespace Content
{
void RegisterTextResources(Engine::AssetCatalog& catalog)
{
    using namespace Glyphic;
    const std::vector<std::string> fonts{"gly_fonts"};
    catalog.Register<GlyFontAsset>(
        "Fonts/DejaVuSans SDF.asset",
        [] {
            return std::make_shared<GlyFontAsset>(GlyFontAsset{"DejaVuSans SDF", "DejaVuSans.ttf"});
        },
        fonts);
    catalog.Register<GlyFontAsset>(
        "Fonts/DejaVuSans-Bold SDF.asset",
        [] {
            return std::make_shared<GlyFontAsset>(GlyFontAsset{"DejaVuSans-Bold SDF", "DejaVuSans-Bold.ttf"});
        },
        fonts);
    // The name starts with that of the regular font asset, followed by the style.
    catalog.Register<GlyMaterial>(
        "Fonts/DejaVuSans SDF Outline.mat",
        [] { return std::make_shared<GlyMaterial>(GlyMaterial{"DejaVuSans SDF Outline"}); }, fonts);
    catalog.Register<GlyMaterial>(
        "Fonts/DejaVuSans SDF Shadow.mat",
        [] { return std::make_shared<GlyMaterial>(GlyMaterial{"DejaVuSans SDF Shadow"}); }, fonts);
    catalog.Register<GlySpriteAsset>(
        "Sprites/Currencies.asset",
        [] {
            return std::make_shared<GlySpriteAsset>(GlySpriteAsset{"Currencies", {"soft", "hard"}});
        },
        {"gly_sprites"});
    catalog.Register<GlySettings>("GLY Settings",
                                  [] {
                                      // These two names match the regular font and the currency
                                      // sprite asset registered above; renaming either one means
                                      // changing it here too.
                                      return std::make_shared<GlySettings>(GlySettings{"DejaVuSans SDF", "Currencies"});
                                  });
}
} // namespace Content
