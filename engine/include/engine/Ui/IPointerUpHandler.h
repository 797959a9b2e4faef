#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnPointerUp when the pointer that was pressed over the object is released (or a drag elsewhere took it).
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
} // namespace Engine
