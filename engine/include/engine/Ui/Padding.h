#pragma once

namespace Engine
{
// Space kept free inside the edges of a layout group.
struct Padding
{
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    friend bool operator==(const Padding& a, const Padding& b) = default;
};
} // namespace Engine
