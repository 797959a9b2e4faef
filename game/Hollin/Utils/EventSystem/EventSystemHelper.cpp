/*
 * Answers whether the first touch rests on UI by passing its finger id to the current event
 * system; without one the answer is false.
 */
#include "Hollin/Utils/EventSystem/EventSystemHelper.h"

#include "engine/Input/Input.h"
#include "engine/Ui/EventSystem.h"

namespace Hollin::Utils
{
bool EventSystemHelper::IsPointerOverUI()
{
    if (Engine::Input::TouchCount() == 0)
    {
        return false;
    }
    Engine::EventSystem* events = Engine::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(Engine::Input::GetTouch(0).FingerId);
}
} // namespace Hollin::Utils
