#pragma once

#include <string>

namespace Engine
{
class Runtime;

// Renders frames without a display: SDL's software renderer onto a surface of the window's size (dummy video
// and audio drivers), then writes the last frame as a PNG.
class SdlScreenshot
{
public:
    // Steps and draws `frames` frames (at least one) of 1/60 s, then saves. False (logged) on failure.
    static bool Capture(Runtime& runtime, const std::string& pngPath, int frames, int width = 540, int height = 960);
};
} // namespace Engine
