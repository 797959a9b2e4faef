#pragma once

#include "engine/Audio/AudioClip.h"

namespace Core::ActionStage
{
// The one sound call the fight makes: a one-shot clip. Bound to the game's audio service; an empty clip plays
// nothing.
class IFightAudio
{
public:
    virtual ~IFightAudio() = default;
    virtual void PlayOneShot(const Engine::AudioClipPtr& clip) = 0;
};
} // namespace Core::ActionStage
