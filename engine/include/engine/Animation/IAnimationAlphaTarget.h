#pragma once

namespace Engine
{
// A component with an alpha of its own that clips animate before any colour (canvas groups).
class IAnimationAlphaTarget
{
public:
    virtual ~IAnimationAlphaTarget() = default;
    [[nodiscard]] virtual float AnimationAlpha() const = 0;
    virtual void SetAnimationAlpha(float alpha) = 0;
};
} // namespace Engine
