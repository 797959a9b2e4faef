#pragma once

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Runtime;
}

namespace Cheats::CheatsPopup
{
class CheatsMainPopup;

// The canvas of the cheats panel: kept across scene loads; disabling it closes the panel's popup.
class CheatsCanvas : public Engine::DI::Injectable<CheatsCanvas>
{
public:
    // Injected before Awake: the canvas is made from a template with its container.
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }
    void SetPopup(Engine::Ref<CheatsMainPopup> popup) { _popup = std::move(popup); }
    [[nodiscard]] CheatsMainPopup* Popup() const { return _popup.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<CheatsMainPopup> _popup;
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Cheats::CheatsPopup
