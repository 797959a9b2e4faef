#pragma once

#include <vector>

#include "Hollin/Utils/Array/ListExtensions.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Random/Random.h"

namespace Core::ActionStage
{
// Picks one of a sound's variants from a stream of its own: the fight's spawn points and enemy choices draw from
// the shared random stream, and a sound heard on every blow must not move them.
struct FightSoundPick
{
    [[nodiscard]] static Engine::AudioClipPtr From(const std::vector<Engine::AudioClipPtr>& clips)
    {
        static Engine::SeededRandom stream(0x50d);
        return Hollin::Utils::ListExtensions::GetRandomElement(clips, stream);
    }
};
} // namespace Core::ActionStage
