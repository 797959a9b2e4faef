/*
 * Applies the current flag in Awake as well as on each change, since Changed does not report the
 * state from before the subscription.
 */
#include "Cheats/CheatsVisibilityFollower.h"

#include "Cheats/CheatsVisibility.h"
#include "engine/Core/GameObject.h"

namespace Cheats
{
void CheatsVisibilityFollower::Awake()
{
    _changedSubscription = CheatsVisibility::Changed.Subscribe(this, [this] { Apply(); });
    Apply();
}

void CheatsVisibilityFollower::Apply()
{
    if (Engine::GameObject* target = _target.Get())
    {
        target->SetActive(CheatsVisibility::IsShown());
    }
}
} // namespace Cheats
