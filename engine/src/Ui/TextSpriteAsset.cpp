/*
 * Finds sprites by name, giving null for an unknown one, and holds one default asset for the whole
 * process, which is null until SetDefault provides it.
 */
#include "engine/Ui/TextSpriteAsset.h"

namespace Engine
{
namespace
{
std::shared_ptr<const TextSpriteAsset>& DefaultAsset()
{
    static std::shared_ptr<const TextSpriteAsset> asset;
    return asset;
}
} // namespace

SpritePtr TextSpriteAsset::Find(const std::string& spriteName) const
{
    auto it = _sprites.find(spriteName);
    return it == _sprites.end() ? nullptr : it->second;
}

std::shared_ptr<const TextSpriteAsset> TextSpriteAsset::Default()
{
    return DefaultAsset();
}

void TextSpriteAsset::SetDefault(std::shared_ptr<const TextSpriteAsset> asset)
{
    DefaultAsset() = std::move(asset);
}
} // namespace Engine
