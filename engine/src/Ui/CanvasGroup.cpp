/*
 * Combines the canvas groups that act on an object by walking from it up to its ancestors. Alphas
 * multiply along the way, whereas interaction and raycasts are refused by the first group that
 * says no. The results are computed on each call, so a change to a group needs no notification.
 */
#include "engine/Ui/CanvasGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"

namespace Engine
{
namespace
{
// Walks the enabled groups from the object upwards until one ignores its parents; stops early when visit says so.
template <class F> void ForEachGroup(const GameObject& object, F&& visit)
{
    for (const GameObject* current = &object; current; current = current->Parent())
    {
        for (auto* group : current->GetComponents<CanvasGroup>())
        {
            if (!group->Enabled())
            {
                continue;
            }
            // The visitor runs before IgnoreParentGroups is tested, so the group that cuts off its
            // parents still counts itself.
            if (!visit(*group))
            {
                return;
            }
            if (group->IgnoreParentGroups())
            {
                return;
            }
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::GroupAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     // Groups of 0.5 and 0.5 give 0.25; without enabled groups the result stays 1.
                     alpha *= group.Alpha();
                     return true;
                 });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     allowed = group.Interactable();
                     // Returning the value itself ends the walk at the first refusal, so a later
                     // group cannot overwrite it with true.
                     return allowed;
                 });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& object)
{
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group)
                 {
                     allowed = group.BlocksRaycasts();
                     return allowed;
                 });
    return allowed;
}
} // namespace Engine
