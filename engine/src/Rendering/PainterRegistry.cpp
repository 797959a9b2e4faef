/*
 * Keeps a table from painter names to callables and runs the one a sprite names on a new canvas.
 * The table is built on first use with three entries, and registering, looking up and painting all
 * go through it. A sprite whose name has no usable painter still gets a canvas, filled with
 * magenta.
 */
#include "engine/Rendering/PainterRegistry.h"

#include <cmath>
#include <set>

#include "engine/Log/Log.h"

#include "engine/Rendering/BasicPainters.h"

namespace Engine
{
std::unordered_map<std::string, Painter>& PainterRegistry::Painters()
{
    static std::unordered_map<std::string, Painter> painters = []
    {
        std::unordered_map<std::string, Painter> defaults;
        defaults["Rect"] = BasicPainters::SolidRect();
        defaults["Circle"] = BasicPainters::Circle();
        defaults["Gear"] = BasicPainters::Gear();
        return defaults;
    }();
    return painters;
}

void PainterRegistry::Register(const std::string& name, Painter painter)
{
    // A name that is already present gets the new painter, the three defaults included.
    Painters()[name] = std::move(painter);
}

bool PainterRegistry::Contains(const std::string& name)
{
    return Painters().count(name) != 0;
}

const Painter* PainterRegistry::Find(const std::string& name)
{
    auto& painters = Painters();
    auto it = painters.find(name);
    // Points into the map itself: the address survives rehashing, but a later Register under the
    // same name changes the painter behind it.
    return it == painters.end() ? nullptr : &it->second;
}

void PainterRegistry::CheckKnown([[maybe_unused]] const Sprite* sprite)
{
#ifndef NDEBUG
    if (sprite == nullptr || sprite->Painter.empty() || Contains(sprite->Painter))
    {
        return;
    }
    static std::set<std::string> reported;
    // insert yields true only for a new name, so each unknown painter is logged once.
    if (reported.insert(sprite->Painter).second)
    {
        Log::ErrorF("Unknown sprite painter '{}' (sprite '{}').", sprite->Painter, sprite->Name);
    }
#endif
}

PixelCanvas PainterRegistry::Paint(const Sprite& sprite)
{
    return Paint(sprite, static_cast<int>(std::lround(sprite.Size.x)), static_cast<int>(std::lround(sprite.Size.y)));
}

PixelCanvas PainterRegistry::Paint(const Sprite& sprite, int width, int height)
{
    PixelCanvas canvas(width, height);
    if (const Painter* painter = Find(sprite.Painter); painter && *painter)
    {
        (*painter)(canvas, sprite);
    }
    else
    {
        canvas.Fill(Color(1.0f, 0.0f, 1.0f, 1.0f));
    }
    return canvas;
}
} // namespace Engine
