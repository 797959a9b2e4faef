/*
 * Answers two questions for layout code: how large a rect wants to be along an axis, and whether
 * its parent's group should arrange it. Both read the components on the rect's own object and
 * ignore disabled ones.
 */
#include "engine/Ui/LayoutUtility.h"

#include <algorithm>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/ILayoutElement.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
float LayoutUtility::PreferredSize(const RectTransform& rect, int axis)
{
    const GameObject& object = rect.GetGameObject();
    // The first enabled LayoutElement with a value of zero or more wins outright, even over larger
    // content. A value of 50 beats content that wants 120, while -1 means unset and lets the 120
    // through.
    for (auto* element : object.GetComponents<LayoutElement>())
    {
        float value = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (element->IsActiveAndEnabled() && value >= 0.0f)
        {
            return value;
        }
    }
    // Starting from zero keeps negative, unset values from becoming the result.
    float best = 0.0f;
    for (const auto& component : object.Components())
    {
        auto* element = ComponentCast<ILayoutElement>::From(*component);
        if (element && component->IsActiveAndEnabled())
        {
            best = std::max(best, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
        }
    }
    return best;
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect)
{
    const GameObject& object = rect.GetGameObject();
    if (!object.ActiveInHierarchy())
    {
        return false;
    }
    auto elements = object.GetComponents<LayoutElement>();
    return std::none_of(elements.begin(), elements.end(),
                        [](const LayoutElement* e) { return e->IsActiveAndEnabled() && e->IgnoreLayout(); });
}
} // namespace Engine
