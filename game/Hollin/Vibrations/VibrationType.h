/*
 * Names the pulse strengths that VibrationsService maps to haptic effects.
 */
#pragma once

namespace Hollin::Vibrations
{
enum class VibrationType
{
    Light = 0,
    Medium = 1,
    Heavy = 2,
};
} // namespace Hollin::Vibrations
