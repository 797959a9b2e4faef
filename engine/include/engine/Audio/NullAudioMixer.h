#pragma once

#include <string>
#include <vector>

#include "engine/Audio/IAudioMixer.h"

namespace Engine
{
// A mixer that plays nothing and records every call (headless runs and tests).
class NullAudioMixer : public IAudioMixer
{
public:
    struct Call
    {
        enum class Kind
        {
            Play,
            Stop,
            SetVolume,
        };
        Kind Type;
        int Voice;
        std::string Clip;
        float Volume;
        bool Loop;
    };

    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return _calls; }
    // Voices started and not stopped yet.
    [[nodiscard]] int ActiveVoices() const { return _active; }
    void ClearCalls() { _calls.clear(); }

private:
    std::vector<Call> _calls;
    std::vector<int> _playing;
    int _nextVoice = 1;
    int _active = 0;
};
} // namespace Engine
