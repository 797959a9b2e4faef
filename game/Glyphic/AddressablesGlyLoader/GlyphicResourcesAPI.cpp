/*
 * Picks one of the cache's collections by the requested type and turns to the built-in resources
 * when that gives nothing.
 */
#include "Glyphic/AddressablesGlyLoader/GlyphicResourcesAPI.h"

#include "Glyphic/AddressablesGlyLoader/GlyResourceCache.h"
#include "engine/Assets/Resources.h"

namespace Glyphic::AddressablesGlyLoader
{
namespace
{
// An absent key gives null, which Load takes as the cue for its fallback.
template <class T> std::shared_ptr<void> Find(const std::map<int32_t, std::shared_ptr<T>>& map, int32_t key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

std::shared_ptr<void> GlyphicResourcesAPI::Load(const std::string& path, std::type_index type)
{
    // Folder and extension do not count: "Fonts/Main" finds the entry that was stored for
    // "x/Main.asset".
    const int32_t key = GlyResourceCache::NameKey(path);
    std::shared_ptr<void> found;
    if (type == typeid(GlySettings))
    {
        // There is a single settings object, so the path plays no part here.
        found = GlyResourceCache::Settings();
    }
    else if (type == typeid(GlyFontAsset))
    {
        found = Find(GlyResourceCache::FontAssets(), key);
    }
    else if (type == typeid(GlyMaterial))
    {
        found = Find(GlyResourceCache::Materials(), key);
    }
    else if (type == typeid(GlySpriteAsset))
    {
        found = Find(GlyResourceCache::SpriteAssets(), key);
    }
    // Covers an unhandled type, an unknown name and a cache that is not loaded alike.
    return found ? found : Engine::Resources::LoadBuiltIn(path, type);
}
} // namespace Glyphic::AddressablesGlyLoader
