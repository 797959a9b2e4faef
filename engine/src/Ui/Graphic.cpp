/*
 * Gives UI graphics their canvas lookup, group-adjusted colour and hit testing. The canvas and
 * groups are searched on each call, so reparenting needs no bookkeeping here.
 */
#include "engine/Ui/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"
#include "engine/Ui/UiMaterial.h"

namespace Engine
{
std::shared_ptr<UiMaterial> Graphic::Material() const
{
    // A material that is no longer alive is reported as null, though the pointer to it is kept.
    return _material && _material->IsAlive() ? _material : nullptr;
}

RectTransform* Graphic::GetRectTransform() const
{
    return RectTransform::Of(GetTransform());
}

Canvas* Graphic::GetCanvas() const
{
    // Starts at the graphic's own object, so a canvas beside it counts.
    for (GameObject* object = &GetGameObject(); object; object = object->Parent())
    {
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            return canvas;
        }
    }
    return nullptr;
}

Color Graphic::DrawColor() const
{
    // Group alpha scales just the alpha channel: 0.8 under a group of 0.5 gives 0.4.
    return _color.WithAlpha(_color.a * CanvasGroup::GroupAlpha(GetGameObject()));
}

bool Graphic::HitTest(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) const
{
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

bool Graphic::IsRaycastable() const
{
    // The cheap local flags are tested before the ancestor searches.
    if (!_raycastTarget || !IsActiveAndEnabled())
    {
        return false;
    }
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->RaycastsEnabled())
    {
        return false;
    }
    return CanvasGroup::GroupsAllowRaycasts(GetGameObject());
}
} // namespace Engine
