/*
 * Holds the program's one current mixer. It starts as a NullAudioMixer, and SetMixer replaces a
 * null argument with a new one.
 */
#include "engine/Audio/Audio.h"

#include "engine/Audio/NullAudioMixer.h"

namespace Engine
{
std::shared_ptr<IAudioMixer>& Audio::Current()
{
    static std::shared_ptr<IAudioMixer> mixer = std::make_shared<NullAudioMixer>();
    return mixer;
}

IAudioMixer& Audio::Mixer()
{
    return *Current();
}

void Audio::SetMixer(std::shared_ptr<IAudioMixer> mixer)
{
    Current() = mixer ? std::move(mixer) : std::make_shared<NullAudioMixer>();
}
} // namespace Engine
