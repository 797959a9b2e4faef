/*
 * Forwards pulses to one process-wide backend that starts as a NullHaptics; passing null to
 * SetBackend installs a new NullHaptics, so Pulse still has an object to call.
 */
#include "engine/Haptics/Haptics.h"

#include "engine/Haptics/NullHaptics.h"

namespace Engine
{
std::shared_ptr<IHapticsBackend>& Haptics::Current()
{
    static std::shared_ptr<IHapticsBackend> backend = std::make_shared<NullHaptics>();
    return backend;
}

void Haptics::Pulse(HapticPulse pulse)
{
    Current()->Pulse(pulse);
}

IHapticsBackend& Haptics::Backend()
{
    return *Current();
}

void Haptics::SetBackend(std::shared_ptr<IHapticsBackend> backend)
{
    Current() = backend ? std::move(backend) : std::make_shared<NullHaptics>();
}
} // namespace Engine
