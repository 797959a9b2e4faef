/*
 * Gates a control on its own flag and its canvas groups, and falls back to a Graphic found by
 * GetComponent as target.
 */
#include "engine/Ui/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"

namespace Engine
{
bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

void Selectable::Awake()
{
    if (!_targetGraphic)
    {
        _targetGraphic = GetComponent<Graphic>();
    }
}
} // namespace Engine
