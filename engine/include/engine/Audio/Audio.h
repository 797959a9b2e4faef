#pragma once

#include <memory>

#include "engine/Audio/IAudioMixer.h"

namespace Engine
{
// The process's audio mixer: a null mixer until the window backend installs its own.
class Audio
{
public:
    [[nodiscard]] static IAudioMixer& Mixer();
    // nullptr puts back a null mixer.
    static void SetMixer(std::shared_ptr<IAudioMixer> mixer);

private:
    static std::shared_ptr<IAudioMixer>& Current();
};
} // namespace Engine
