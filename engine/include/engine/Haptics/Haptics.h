#pragma once

#include <memory>

#include "engine/Haptics/IHapticsBackend.h"

namespace Engine
{
// Short vibrations through the installed backend (a recording null backend unless one is set).
class Haptics
{
public:
    static void Light() { Pulse(HapticPulse::Light); }
    static void Medium() { Pulse(HapticPulse::Medium); }
    static void Heavy() { Pulse(HapticPulse::Heavy); }
    static void Pulse(HapticPulse pulse);
    [[nodiscard]] static IHapticsBackend& Backend();
    // nullptr puts back a fresh null backend.
    static void SetBackend(std::shared_ptr<IHapticsBackend> backend);

private:
    static std::shared_ptr<IHapticsBackend>& Current();
};
} // namespace Engine
