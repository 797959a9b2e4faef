#pragma once

#include "engine/Math/Color.h"

namespace Engine
{
// A component whose colour clips may animate (sprite renderers, UI graphics).
class IAnimationColorTarget
{
public:
    virtual ~IAnimationColorTarget() = default;
    [[nodiscard]] virtual Color AnimationColor() const = 0;
    virtual void SetAnimationColor(const Color& color) = 0;
};
} // namespace Engine
