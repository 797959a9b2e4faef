#pragma once

#include "engine/Core/Component.h"
#include "engine/Events/Event.h"
#include "engine/Ui/IRectSizeChangedHandler.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
// Raises Changed with itself when its rect's width or height changes, unless firing is paused.
class RectTransformSizeChangedHandler : public Engine::Component, public Engine::IRectSizeChangedHandler
{
public:
    Engine::Event<RectTransformSizeChangedHandler&> Changed;

    void StopFiringEvents() { _isFiringEvents = false; }
    void ContinueFiringEvents() { _isFiringEvents = true; }
    // The object's rect, looked up on first use and cached; null when the object has none.
    [[nodiscard]] Engine::RectTransform* RectTransform();

    void OnRectTransformDimensionsChange() override;

private:
    bool _isFiringEvents = true;
    Engine::RectTransform* _rectTransform = nullptr;
    bool _looked = false;
};
} // namespace Hollin::Utils
