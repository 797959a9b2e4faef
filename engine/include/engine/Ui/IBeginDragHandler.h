#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnBeginDrag when the pressed pointer first moves past the drag threshold.
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
