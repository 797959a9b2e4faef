#pragma once

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/Selectable.h"

namespace Engine
{
class Graphic;

// An on/off switch: a click while interactable flips it. The check graphic is enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    [[nodiscard]] Graphic* CheckGraphic() const { return _check.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    Event<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Apply(bool isOn, bool notify);

    bool _isOn = false;
    Ref<Graphic> _check;
};
} // namespace Engine
