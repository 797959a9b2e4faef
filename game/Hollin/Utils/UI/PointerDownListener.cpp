/*
 * Turns a press into an event without arguments, raised only when it has subscribers.
 */
#include "Hollin/Utils/UI/PointerDownListener.h"

namespace Hollin::Utils
{
void PointerDownListener::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    if (PointerDown.HasSubscribers())
    {
        PointerDown.Raise();
    }
}
} // namespace Hollin::Utils
