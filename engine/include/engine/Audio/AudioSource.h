#pragma once

#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Engine
{
// Plays a clip (looping or once) and any number of overlapping one-shots. Play positions advance with the scaled
// frame time; a clip that is not looping stops at its length. Muting silences without stopping. Disabling the
// component stops everything it plays.
class AudioSource : public Component
{
public:
    [[nodiscard]] const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    [[nodiscard]] float Volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning (restarting it when it plays). Without a clip nothing happens.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // True while the main clip plays (one-shots do not count).
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Seconds into the main clip.
    [[nodiscard]] float Time() const { return _time; }
    // Plays a clip once on top of whatever plays, at volume × volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    [[nodiscard]] size_t OneShotCount() const { return _oneShots.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct OneShot
    {
        AudioClipPtr Clip;
        float VolumeScale;
        float Time;
        int Voice;
    };
    [[nodiscard]] float EffectiveVolume(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }
    void StopVoice(int& voice);
    void Relevel();

    AudioClipPtr _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = false;
    bool _playing = false;
    float _time = 0.0f;
    int _voice = 0;
    std::vector<OneShot> _oneShots;
};
} // namespace Engine
