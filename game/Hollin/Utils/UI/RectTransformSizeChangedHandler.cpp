/*
 * Passes the rect's size callback on as an event that can be paused.
 */
#include "Hollin/Utils/UI/RectTransformSizeChangedHandler.h"

namespace Hollin::Utils
{
Engine::RectTransform* RectTransformSizeChangedHandler::RectTransform()
{
    // _looked also remembers a failed cast, so a null result is not looked up again.
    if (!_looked)
    {
        _rectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
        _looked = true;
    }
    return _rectTransform;
}

void RectTransformSizeChangedHandler::OnRectTransformDimensionsChange()
{
    // Changes during a pause are dropped, not raised later.
    if (_isFiringEvents)
    {
        Changed.Raise(*this);
    }
}
} // namespace Hollin::Utils
