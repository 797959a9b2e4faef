/*
 * Decides whether a screen point is visible through the masks around an object. The walk starts at
 * the parent, so a mask on the object itself doesn't count, and one enabled mask that misses the
 * point is enough to reject it.
 */
#include "engine/Ui/RectMask2D.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Engine
{
RectTransform* RectMask2D::Rect() const
{
    return RectTransform::Of(GetTransform());
}

bool RectMask2D::IsPointInsideMasks(const GameObject& object, Vector2 screenPoint, const Camera* camera)
{
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
    {
        const auto* mask = parent->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->IsActiveAndEnabled())
        {
            continue;
        }
        const RectTransform* rect = mask->Rect();
        if (rect != nullptr && !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera))
        {
            return false;
        }
    }
    return true;
}
} // namespace Engine
