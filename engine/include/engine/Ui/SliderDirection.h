#pragma once

namespace Engine
{
// Which way a slider's value grows.
enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};
} // namespace Engine
