#pragma once

#include <string>
#include <vector>

namespace Glyphic
{
// A font of the text package: the face it draws with.
struct GlyFontAsset
{
    std::string Name;
    // The font file the renderer opens; empty for the renderer's built-in face.
    std::string FontFile;
};

// A font material (outline, shadow, tint variants of a face).
struct GlyMaterial
{
    std::string Name;
};

// Named inline sprites that texts place with <sprite name=...>.
struct GlySpriteAsset
{
    std::string Name;
    std::vector<std::string> SpriteNames;
};

// The text package's settings: the defaults it falls back to.
struct GlySettings
{
    std::string DefaultFontAsset;
    std::string DefaultSpriteAsset;
};
} // namespace Glyphic
