#pragma once

#include "engine/Events/Event.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/Selectable.h"

namespace Engine
{
// Raises OnClick when it is clicked while active and interactable. Code may raise OnClick itself, which calls the
// listeners whatever the interactable switch says.
class Button : public Selectable, public IPointerClickHandler
{
public:
    [[nodiscard]] Event<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> _onClick;
};
} // namespace Engine
