#pragma once

#include <cstdint>

namespace Engine
{
// The frame's clocks, read from the running runtime (all zero when none runs).
class Time
{
public:
    // Scaled frame time in seconds.
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Scaled time since start in seconds.
    [[nodiscard]] static double TimeSinceStart();
    [[nodiscard]] static double UnscaledTime();
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static float FixedDeltaTime();
    [[nodiscard]] static uint64_t FrameCount();
};
} // namespace Engine
