/*
 * Computes world rectangles in two ways and tests them for overlap. The Overlaps pair uses size
 * delta times scale, while GetOverlapRect uses the world corners, so the two can disagree about
 * the same elements. All of them share one strict comparison.
 */
#include "Hollin/Utils/UI/UiElementExtensions.h"

#include <algorithm>

#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
namespace
{
bool StrictOverlap(const Engine::Rect& a, const Engine::Rect& b)
{
    // Strict on each side: spans 0 to 10 and 10 to 15 only touch and give false.
    return b.x + b.width > a.x && b.x < a.x + a.width && b.y + b.height > a.y && b.y < a.y + a.height;
}

// Moves the corner as well as flipping the sign, so the covered area stays the same: x 10 with
// width -4 becomes x 6 with width 4.
Engine::Rect Normalised(Engine::Rect rect)
{
    if (rect.width < 0.0f)
    {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f)
    {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}
} // namespace

Engine::Rect UiElementExtensions::WorldRect(const Engine::RectTransform& element)
{
    Engine::Vector3 scale = element.LossyScale();
    // A negative scale gives a negative width here, which is the case allowInverse is for.
    float width = element.SizeDelta().x * scale.x;
    float height = element.SizeDelta().y * scale.y;
    Engine::Vector3 centre = element.TransformPoint(Engine::Vector3(element.GetRect().Center()));
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

Engine::Rect UiElementExtensions::GetWorldRect(const Engine::RectTransform& element)
{
    auto corners = element.WorldCorners();
    return Engine::Rect::MinMax(Engine::Vector2(corners[0]), Engine::Vector2(corners[2]));
}

bool UiElementExtensions::Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b)
{
    return StrictOverlap(WorldRect(a), WorldRect(b));
}

bool UiElementExtensions::Overlaps(const Engine::RectTransform& a, const Engine::RectTransform& b, bool allowInverse)
{
    Engine::Rect first = WorldRect(a);
    Engine::Rect second = WorldRect(b);
    if (allowInverse)
    {
        first = Normalised(first);
        second = Normalised(second);
    }
    return StrictOverlap(first, second);
}

bool UiElementExtensions::GetOverlapRect(const Engine::RectTransform& element, const Engine::RectTransform& other,
                                         Engine::Rect& overlap)
{
    Engine::Rect a = GetWorldRect(element);
    Engine::Rect b = GetWorldRect(other);
    if (!StrictOverlap(a, b))
    {
        // The output is overwritten on failure too, so no earlier rectangle survives in it.
        overlap = Engine::Rect();
        return false;
    }
    // The larger minimum and the smaller maximum bound the shared area: spans 0 to 10 and 6 to 14
    // give left 6, right 10 and width 4.
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width);
    float top = std::min(a.y + a.height, b.y + b.height);
    overlap = Engine::Rect(left, bottom, right - left, top - bottom);
    return true;
}
} // namespace Hollin::Utils
