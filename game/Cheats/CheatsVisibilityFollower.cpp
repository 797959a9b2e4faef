#include "Cheats/CheatsVisibilityFollower.h"

#include "Cheats/CheatsVisibility.h"
#include "engine/Core/GameObject.h"

namespace Cheats
{
void CheatsVisibilityFollower::Awake()
{
    _changed = CheatsVisibility::Changed.Add([this] { Apply(); });
    Apply();
}

void CheatsVisibilityFollower::OnDestroy()
{
    CheatsVisibility::Changed.Remove(_changed);
}

void CheatsVisibilityFollower::Apply()
{
    if (Engine::GameObject* target = _target.Get())
    {
        target->SetActive(CheatsVisibility::IsShown());
    }
}
} // namespace Cheats
