#pragma once

#include "engine/Audio/AudioClip.h"

namespace Hollin::AudioService
{
// A playlist entry: a clip and the volume it plays at.
class AudioClipWithSettings
{
public:
    explicit AudioClipWithSettings(Engine::AudioClipPtr clip, float maxVolume = 1.0f)
        : _clip(std::move(clip)), _maxVolume(maxVolume)
    {
    }

    [[nodiscard]] const Engine::AudioClipPtr& Clip() const { return _clip; }
    [[nodiscard]] float MaxVolume() const { return _maxVolume; }

private:
    Engine::AudioClipPtr _clip;
    float _maxVolume;
};
} // namespace Hollin::AudioService
