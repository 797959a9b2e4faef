#include "Glyphic/AddressablesGlyLoader/GlyphicResourcesAPI.h"

#include "Glyphic/AddressablesGlyLoader/GlyResourceCache.h"

namespace Glyphic::AddressablesGlyLoader
{
namespace
{
template <class T> std::shared_ptr<void> Find(const std::map<int32_t, std::shared_ptr<T>>& map, int32_t key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

std::shared_ptr<void> GlyphicResourcesAPI::Load(const std::string& path, std::type_index type) const
{
    const int32_t key = GlyResourceCache::NameKey(path);
    if (type == typeid(GlySettings))
    {
        return GlyResourceCache::Settings();
    }
    if (type == typeid(GlyFontAsset))
    {
        return Find(GlyResourceCache::FontAssets(), key);
    }
    if (type == typeid(GlyMaterial))
    {
        return Find(GlyResourceCache::Materials(), key);
    }
    if (type == typeid(GlySpriteAsset))
    {
        return Find(GlyResourceCache::SpriteAssets(), key);
    }
    return nullptr;
}
} // namespace Glyphic::AddressablesGlyLoader
