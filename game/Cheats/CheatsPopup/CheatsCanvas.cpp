/*
 * Moves the canvas into the persistent scene on Awake and deactivates the main popup whenever the
 * canvas is disabled.
 */
#include "Cheats/CheatsPopup/CheatsCanvas.h"

#include "Cheats/CheatsPopup/CheatsMainPopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"

namespace Cheats::CheatsPopup
{
void CheatsCanvas::Awake()
{
    // The topmost ancestor is what gets moved, so the canvas keeps its place in its hierarchy.
    Engine::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    Engine::Scene& persistent = _runtime->PersistentScene();
    if (root->GetScene() != &persistent)
    {
        root->MoveToScene(persistent);
    }
}

void CheatsCanvas::OnDisable()
{
    if (CheatsMainPopup* popup = _popup.Get())
    {
        popup->GetGameObject().SetActive(false);
    }
}
} // namespace Cheats::CheatsPopup
