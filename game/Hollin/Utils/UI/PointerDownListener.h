#pragma once

#include "engine/Core/Component.h"
#include "engine/Events/Event.h"
#include "engine/Ui/IPointerDownHandler.h"

namespace Hollin::Utils
{
// Raises PointerDown for every press the UI delivers to its element; the press data is not passed on.
class PointerDownListener : public Engine::Component, public Engine::IPointerDownHandler
{
public:
    Engine::Event<> PointerDown;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
};
} // namespace Hollin::Utils
