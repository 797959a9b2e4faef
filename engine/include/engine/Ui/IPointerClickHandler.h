#pragma once

namespace Engine
{
struct PointerEventData;

// Receives OnPointerClick when the pointer is pressed and released over the object, with no drag of another object in
// between.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
} // namespace Engine
