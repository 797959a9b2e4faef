#pragma once

#include "engine/Animation/IAnimationAlphaTarget.h"
#include "engine/Core/Component.h"

namespace Engine
{
class GameObject;

// Fades, disables and hides from the pointer a whole UI subtree. Nested groups multiply their alpha and all must
// allow interaction and raycasts, up to a group with IgnoreParentGroups.
class CanvasGroup : public Component, public IAnimationAlphaTarget
{
public:
    // Clips fade the group through its alpha.
    [[nodiscard]] float AnimationAlpha() const override { return _alpha; }
    void SetAnimationAlpha(float alpha) override { SetAlpha(alpha); }

    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The combined alpha, interactable and raycast flags of the enabled groups at and above an object.
    [[nodiscard]] static float GroupAlpha(const GameObject& object);
    [[nodiscard]] static bool GroupsAllowInteraction(const GameObject& object);
    [[nodiscard]] static bool GroupsAllowRaycasts(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};
} // namespace Engine
