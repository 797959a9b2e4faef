/*
 * Plays the show and hide clips handed over in Setup, which must run first because both play
 * methods dereference the animation. Each play either jumps to the clip's end when forced or plays
 * the clip and finishes with it.
 */
#include "Hollin/SceneLoading/LoadingScreenView.h"

#include "Hollin/Utils/Animations/AnimationExtensions.h"

namespace Hollin::SceneLoading
{
using Hollin::Utils::AnimationExtensions;

void LoadingScreenView::Setup(Engine::Ref<Engine::Animation> animation, Engine::AnimationClipPtr show,
                              Engine::AnimationClipPtr hide)
{
    _animation = std::move(animation);
    _show = std::move(show);
    _hide = std::move(hide);
}

Engine::Task<> LoadingScreenView::PlayShowAnimation(bool force)
{
    if (force)
    {
        AnimationExtensions::PlayToEndAndStop(*_animation, _show);
        co_return;
    }
    auto playing = AnimationExtensions::PlayAsync(_animation, _show);
    co_await playing;
}

Engine::Task<> LoadingScreenView::PlayHideAnimation(std::function<void(float)> onProgress, bool force)
{
    // Raised before the force check, so a forced hide announces itself too.
    if (_hiding.HasSubscribers())
    {
        _hiding.Raise();
    }
    if (force)
    {
        AnimationExtensions::PlayToEndAndStop(*_animation, _hide);
        // No frames are played on this path, so the final 1 is reported by hand.
        if (onProgress)
        {
            onProgress(1.0f);
        }
        co_return;
    }
    AnimationExtensions::RewindAndStop(*_animation);
    AnimationExtensions::Progress report = std::move(onProgress);
    auto playing = AnimationExtensions::PlayAsync(_animation, _hide, std::move(report));
    co_await playing;
}
} // namespace Hollin::SceneLoading
