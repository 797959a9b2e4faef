#pragma once

#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Random/Random.h"

namespace Hollin::AudioService
{
// A list of clips to draw one from.
class AudioConfig
{
public:
    explicit AudioConfig(std::vector<Engine::AudioClipPtr> clips = {}) : _clips(std::move(clips)) {}

    // One of the clips at random; none when the list is empty.
    [[nodiscard]] Engine::AudioClipPtr GetClip() const
    {
        if (_clips.empty())
        {
            return nullptr;
        }
        return _clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_clips.size())))];
    }

private:
    std::vector<Engine::AudioClipPtr> _clips;
};
} // namespace Hollin::AudioService
