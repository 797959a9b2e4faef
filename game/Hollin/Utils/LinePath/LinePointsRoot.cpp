/*
 * Turns a marker's direct children into points by adding up anchored positions along the
 * hierarchy; the scale and rotation of the objects on the way play no part.
 */
#include "Hollin/Utils/LinePath/LinePointsRoot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
namespace
{
const Engine::RectTransform& RequireUiElement(const Engine::Transform& transform)
{
    auto* rect = dynamic_cast<const Engine::RectTransform*>(&transform);
    if (rect == nullptr)
    {
        throw std::invalid_argument(
            fmt::format("'{}' on a line path is not a UI element", transform.GetGameObject().Name()));
    }
    return *rect;
}
} // namespace

std::vector<Engine::Vector3> LinePointsRoot::GetPoints(const Engine::Transform& parent) const
{
    Engine::Vector2 offset;
    // The walk stops before parent, so parent's own position is not counted.
    for (const Engine::Transform* current = &GetTransform(); current != &parent; current = current->Parent())
    {
        // Above the topmost object current is null, so this test must come before the dereference
        // below.
        if (current == nullptr)
        {
            throw std::invalid_argument(fmt::format("'{}' is not under the line path's root", GetGameObject().Name()));
        }
        offset += RequireUiElement(*current).AnchoredPosition();
    }
    std::vector<Engine::Vector3> points;
    for (const auto& child : GetGameObject().Children())
    {
        // The offset is shared by all children, which is why it is summed once beforehand.
        Engine::Vector2 point = offset + RequireUiElement(child->GetTransform()).AnchoredPosition();
        points.emplace_back(point.x, point.y, 0.0f);
    }
    return points;
}
} // namespace Hollin::Utils
