#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Glyphic/GlyAssets.h"
#include "engine/Assets/ResourceLocation.h"
#include "engine/Async/Task.h"

namespace Glyphic::AddressablesGlyLoader
{
// The text package's assets, read once from the labelled assets and kept for the run.
class GlyResourceCache
{
public:
    static constexpr const char* kFontsLabel = "gly_fonts";
    static constexpr const char* kSpritesLabel = "gly_sprites";
    static constexpr const char* kSettingsKey = "GLY Settings";

    [[nodiscard]] static const std::shared_ptr<GlySettings>& Settings();
    [[nodiscard]] static const std::map<int32_t, std::shared_ptr<GlyFontAsset>>& FontAssets();
    [[nodiscard]] static const std::map<int32_t, std::shared_ptr<GlyMaterial>>& Materials();
    [[nodiscard]] static const std::map<int32_t, std::shared_ptr<GlySpriteAsset>>& SpriteAssets();
    [[nodiscard]] static bool IsLoaded();

    static Engine::Task<> LoadAsync();

    // The name key of a path: its file name without extension, hashed as hash * 33 ^ unit over its UTF-16 units.
    [[nodiscard]] static int32_t NameKey(std::string_view path);

    // One asset type's map: exact type, extension compared ignoring case, the first asset of a name wins.
    template <class T>
    static Engine::Task<std::map<int32_t, std::shared_ptr<T>>>
    LoadFromAddressableLocations(std::vector<Engine::ResourceLocation> locations, std::string extension);

    // Forgets everything (tests).
    static void Reset();

private:
    static Engine::Task<std::shared_ptr<void>> LoadLocation(std::string key);
};
} // namespace Glyphic::AddressablesGlyLoader

#include "Glyphic/AddressablesGlyLoader/GlyResourceCacheImpl.h"
