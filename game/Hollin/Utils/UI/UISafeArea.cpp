/*
 * Fits the listed rects to the safe area once in Awake, then again from OnSizeChanged whenever a
 * rect's handler reports a new size. Both paths go through Apply, which works out the edges from
 * the two lists each time.
 */
#include "Hollin/Utils/UI/UISafeArea.h"

#include <algorithm>

#include "Hollin/Utils/UI/RectTransformSizeChangedHandler.h"
#include "Hollin/Utils/UI/SafeAreaHelper.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Utils
{
namespace
{
bool Holds(const std::vector<Engine::Ref<Engine::RectTransform>>& list, const Engine::RectTransform& rect)
{
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.Get() == &rect; });
}
} // namespace

void UISafeArea::Awake()
{
    std::vector<Engine::Ref<Engine::RectTransform>> all = _topAnchor;
    all.insert(all.end(), _bottomAnchor.begin(), _bottomAnchor.end());
    for (const auto& entry : all)
    {
        Engine::RectTransform* rect = entry.Get();
        // Empty list entries are passed over, so one unset rect does not stop the rest.
        if (rect == nullptr)
        {
            continue;
        }
        // Adjusted before subscribing, so for a rect listed once this first change does not come
        // back through OnSizeChanged.
        Apply(*rect);
        auto& handler = rect->GetGameObject().GetOrAddComponent<RectTransformSizeChangedHandler>();
        handler.Changed.Add(this, &UISafeArea::OnSizeChanged);
    }
}

void UISafeArea::Apply(Engine::RectTransform& rect) const
{
    SafeAreaHelper::ApplySafeArea(rect, Holds(_topAnchor, rect), Holds(_bottomAnchor, rect));
}

void UISafeArea::OnSizeChanged(RectTransformSizeChangedHandler& handler)
{
    // Paused around the adjustment, so it raises no further change.
    handler.StopFiringEvents();
    if (Engine::RectTransform* rect = handler.RectTransform())
    {
        Apply(*rect);
    }
    handler.ContinueFiringEvents();
}
} // namespace Hollin::Utils
