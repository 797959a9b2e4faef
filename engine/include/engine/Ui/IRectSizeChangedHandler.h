#pragma once

namespace Engine
{
// Implemented by components that react when the width or height of their object's rect transform changes.
class IRectSizeChangedHandler
{
public:
    virtual ~IRectSizeChangedHandler() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};
} // namespace Engine
