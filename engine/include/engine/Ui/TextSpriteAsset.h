#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Rendering/Sprite.h"

namespace Engine
{
// The sprites that <sprite name=X> tags draw, by name (the currency icons use the currency ids as names).
class TextSpriteAsset
{
public:
    explicit TextSpriteAsset(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    void Add(const std::string& spriteName, SpritePtr sprite) { _sprites[spriteName] = std::move(sprite); }
    // nullptr when the asset has no sprite of that name.
    [[nodiscard]] SpritePtr Find(const std::string& spriteName) const;

    // The asset used by texts that have none of their own.
    [[nodiscard]] static std::shared_ptr<const TextSpriteAsset> Default();
    static void SetDefault(std::shared_ptr<const TextSpriteAsset> asset);

private:
    std::string _name;
    std::map<std::string, SpritePtr> _sprites;
};
} // namespace Engine
