#pragma once

#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"

namespace Hollin::AudioService
{
// The clips of the common sounds, by id.
class CommonSounds
{
public:
    struct ClipWithId
    {
        std::string Id;
        Engine::AudioClipPtr Clip;
    };

    explicit CommonSounds(std::vector<ClipWithId> clips = {}) : _clips(std::move(clips)) {}

    // The clip of the first entry with that id, or none.
    [[nodiscard]] Engine::AudioClipPtr FindClip(const std::string& commonSoundId) const
    {
        for (const auto& entry : _clips)
        {
            if (entry.Id == commonSoundId)
            {
                return entry.Clip;
            }
        }
        return nullptr;
    }

private:
    std::vector<ClipWithId> _clips;
};
} // namespace Hollin::AudioService
