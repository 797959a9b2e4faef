#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Hollin/AudioService/AudioClipWithSettings.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Hollin::AudioService
{
// Plays a playlist on the music source in random order: a new playlist fades the old music out first; inside a
// playlist each clip is cut before its end and the next fades in from silence.
class MusicPlayer : public Engine::Component
{
public:
    static constexpr float kDefaultSmoothChangeTime = 1.5f;

    void SetAudioSource(Engine::AudioSource& source) { _source = source; }
    [[nodiscard]] Engine::AudioSource* Source() const { return _source.Get(); }
    void SetSmoothChangeTime(float seconds) { _smoothChangeTime = seconds; }

    void PlayMusic(std::vector<AudioClipWithSettings> clips);
    void StopMusic();
    void SmoothStopMusic();

    [[nodiscard]] bool HasPlaylist() const { return _clips.has_value(); }
    [[nodiscard]] const std::optional<AudioClipWithSettings>& CurrentClip() const { return _currentClip; }

private:
    Engine::Routine MusicRoutine();
    Engine::Routine PlayRandomClip(bool smoothChange);
    Engine::Routine SmoothChangeVolume(float from, float to, std::function<void()> onCompleted = {});
    [[nodiscard]] static bool SameClips(const std::vector<AudioClipWithSettings>& a,
                                        const std::vector<AudioClipWithSettings>& b);

    Engine::Ref<Engine::AudioSource> _source;
    float _smoothChangeTime = kDefaultSmoothChangeTime;
    std::optional<std::vector<AudioClipWithSettings>> _clips;
    std::optional<AudioClipWithSettings> _currentClip;
};
} // namespace Hollin::AudioService
