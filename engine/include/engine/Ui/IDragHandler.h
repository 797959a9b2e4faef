#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnDrag when the pointer moves during a drag (the event's Delta is the movement since the previous event).
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
} // namespace Engine
