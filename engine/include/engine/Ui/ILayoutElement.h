#pragma once

namespace Engine
{
// A component that knows the size its object would like in a layout (texts, images, layout groups).
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual float PreferredWidth() const = 0;
    [[nodiscard]] virtual float PreferredHeight() const = 0;
};
} // namespace Engine
