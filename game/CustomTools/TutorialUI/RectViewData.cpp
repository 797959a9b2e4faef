/*
 * Converts between a live rectangle and a plain snapshot, with both directions covering the same
 * values.
 */
#include "CustomTools/TutorialUI/RectViewData.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
RectViewData RectViewData::Of(const Engine::RectTransform& rect)
{
    // Filled by position, so the order has to match the field declarations.
    return {rect.AnchorMin(),        rect.AnchorMax(),  rect.AnchoredPosition(),          rect.SizeDelta(),
            rect.LocalEulerAngles(), rect.LocalScale(), rect.GetGameObject().ActiveSelf()};
}

void RectViewData::ApplyTo(Engine::RectTransform& rect) const
{
    rect.SetAnchorMin(AnchorMin);
    rect.SetAnchorMax(AnchorMax);
    rect.SetAnchoredPosition(AnchoredPosition);
    rect.SetLocalEulerAngles(Euler);
    rect.SetLocalScale(Scale);
    rect.SetSizeDelta(SizeDelta);
    // Comes last so that an object being activated already has its new rectangle.
    rect.GetGameObject().SetActive(IsEnabled);
}
} // namespace CustomTools::TutorialUI
