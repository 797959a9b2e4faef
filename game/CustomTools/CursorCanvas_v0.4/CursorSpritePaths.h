#pragma once

#include <optional>
#include <string>

#include "CustomTools/CursorCanvas_v0.4/CursorType.h"

namespace CustomTools
{
// Where the pictures of one cursor type lie in the built-in resources.
struct CursorSpritePaths
{
    std::string Default;
    std::string Pressed;
    // The sprite whose pivot places the picture on the pointer.
    std::string Pivot;

    // The paths of a type; nothing for a value outside the enum.
    [[nodiscard]] static std::optional<CursorSpritePaths> For(CursorType type);
};
} // namespace CustomTools
