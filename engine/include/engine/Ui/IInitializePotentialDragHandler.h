#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnInitializePotentialDrag when the pointer is pressed over an object that can be dragged, before any
// movement.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
