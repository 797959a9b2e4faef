#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Graphic.h"

namespace Engine
{
// The base of the widgets the player operates (button, toggle, slider, input field): an interactable switch,
// combined with the canvas groups above, and the graphic that shows the widget.
class Selectable : public Component
{
public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own switch and every canvas group above allow interaction.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

protected:
    // Takes a graphic on the same object as the target when none was set.
    void Awake() override;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
};
} // namespace Engine
