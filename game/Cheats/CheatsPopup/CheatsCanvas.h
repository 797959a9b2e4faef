#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Cheats::CheatsPopup
{
class CheatsMainPopup;

// The canvas of the cheats panel: kept across scene loads; disabling it closes the panel's popup.
class CheatsCanvas : public Engine::Component
{
public:
    void SetPopup(Engine::Ref<CheatsMainPopup> popup) { _popup = std::move(popup); }
    [[nodiscard]] CheatsMainPopup* Popup() const { return _popup.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<CheatsMainPopup> _popup;
};
} // namespace Cheats::CheatsPopup
