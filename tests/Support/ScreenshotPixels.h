#pragma once

#include <SDL.h>

#include "engine/Camera/Camera.h"

namespace Testing
{
struct Rgb
{
    int R;
    int G;
    int B;
};

// The pixel of a saved screenshot (540x960 RGBA, top row first) under a world point seen by the camera.
inline Rgb PixelAt(SDL_Surface* rgba, const Engine::Camera& camera, Engine::Vector3 world)
{
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world); // 1080x1920, y up
    const int x = static_cast<int>(screen.x * 0.5f);
    const int y = static_cast<int>((1920.0f - screen.y) * 0.5f);
    const auto* bytes = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {bytes[0], bytes[1], bytes[2]};
}
} // namespace Testing
