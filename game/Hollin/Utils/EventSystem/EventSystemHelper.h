#pragma once

namespace Hollin::Utils
{
class EventSystemHelper
{
public:
    // Whether the first touch is over a UI element; false with no touch. The mouse pointer is never asked
    // (outside a touch press it is no finger).
    [[nodiscard]] static bool IsPointerOverUI();
};
} // namespace Hollin::Utils
