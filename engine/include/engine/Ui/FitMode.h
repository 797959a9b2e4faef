#pragma once

namespace Engine
{
// Whether a content size fitter leaves an axis alone or sizes it to the preferred size.
enum class FitMode
{
    Unconstrained,
    PreferredSize,
};
} // namespace Engine
