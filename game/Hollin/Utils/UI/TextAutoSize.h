#pragma once

namespace Engine
{
class Text;
}

namespace Hollin::Utils
{
// The width fitting shared by the self-sizing labels.
class TextAutoSize
{
public:
    // The text's rect width becomes its preferred width; the height stays.
    static void FitWidth(Engine::Text& text);
};
} // namespace Hollin::Utils
