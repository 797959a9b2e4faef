#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnPointerDown when the pointer is pressed over the object.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
} // namespace Engine
