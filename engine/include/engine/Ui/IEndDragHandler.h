#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnEndDrag when the pointer is released after a drag.
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
