#pragma once

namespace Engine
{
// A base camera draws the frame; overlay cameras draw on top of it when they are in its stack.
enum class CameraRenderType
{
    Base = 0,
    Overlay = 1,
};
} // namespace Engine
