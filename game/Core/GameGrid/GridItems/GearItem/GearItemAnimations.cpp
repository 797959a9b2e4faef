/*
 * Plays a gear's show clip when the component wakes, and its merge clip and sound on PlayMerge;
 * Setup has to come before Awake, which reads the stored show clip once.
 */
#include "Core/GameGrid/GridItems/GearItem/GearItemAnimations.h"

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Animation/Animation.h"

namespace Core::GameGrid
{
void GearItemAnimations::Setup(Engine::Animation* animation, std::string clipShow, std::string clipMerge,
                               Engine::AudioClipPtr soundMerge)
{
    _animation = animation;
    _clipShow = std::move(clipShow);
    _clipMerge = std::move(clipMerge);
    _soundMerge = std::move(soundMerge);
}

void GearItemAnimations::Awake()
{
    if (auto* animation = _animation.Get(); animation != nullptr && !_clipShow.empty())
    {
        animation->Play(_clipShow);
    }
}

void GearItemAnimations::PlayMerge()
{
    if (auto* animation = _animation.Get(); animation != nullptr && !_clipMerge.empty())
    {
        animation->Play(_clipMerge);
    }
    // Sound and clip are tested apart, so a gear with no merge clip still plays the sound.
    if (_audioService && _soundMerge)
    {
        _audioService->PlayOneShot(_soundMerge);
    }
}
} // namespace Core::GameGrid
