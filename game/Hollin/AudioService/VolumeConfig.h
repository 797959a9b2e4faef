#pragma once

#include <vector>

#include "engine/Audio/AudioClip.h"

namespace Hollin::AudioService
{
// The volume of each clip that does not play at full volume; each clip is listed once.
class VolumeConfig
{
public:
    struct ClipVolume
    {
        Engine::AudioClipPtr Clip;
        float Volume = 1.0f;
    };

    explicit VolumeConfig(std::vector<ClipVolume> volumes = {}) : _volumes(std::move(volumes)) {}
    [[nodiscard]] const std::vector<ClipVolume>& Volumes() const { return _volumes; }

private:
    std::vector<ClipVolume> _volumes;
};
} // namespace Hollin::AudioService
