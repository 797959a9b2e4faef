#pragma once

#include <optional>
#include <string>

#include "engine/Math/Color.h"

namespace Engine
{
// A piece of parsed rich text: characters, or one inline sprite, with the colour and font material in force.
struct TextRun
{
    enum class Kind
    {
        Text,
        Sprite,
    };

    Kind Type = Kind::Text;
    // The characters (UTF-8), or the sprite's name.
    std::string Content;
    // From <color=...> or <#RRGGBB>; none means the text's own colour.
    std::optional<Color> TextColor;
    // From <material="...">; empty means the text's own material.
    std::string Material;

    friend bool operator==(const TextRun& a, const TextRun& b) = default;
};
} // namespace Engine
