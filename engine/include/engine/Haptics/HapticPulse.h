#pragma once

namespace Engine
{
// The strengths of a short vibration.
enum class HapticPulse
{
    Light,
    Medium,
    Heavy,
};
} // namespace Engine
