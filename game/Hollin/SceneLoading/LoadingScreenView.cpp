#include "Hollin/SceneLoading/LoadingScreenView.h"

#include <algorithm>

#include "engine/Async/Awaiters.h"
#include "engine/Core/Time.h"

namespace Hollin::SceneLoading
{
void LoadingScreenView::SetClips(LoadingScreenClip show, LoadingScreenClip hide)
{
    _show = std::move(show);
    _hide = std::move(hide);
}

Engine::Task<> LoadingScreenView::PlayShowAnimation(bool force)
{
    if (force)
    {
        Sample(_show, 1.0f);
        co_return;
    }
    co_await PlayClip(_show, {});
}

Engine::Task<> LoadingScreenView::PlayHideAnimation(std::function<void(float)> onProgress, bool force)
{
    if (_hiding.HasSubscribers())
    {
        _hiding.Raise();
    }
    if (force)
    {
        Sample(_hide, 1.0f);
        if (onProgress)
        {
            onProgress(1.0f);
        }
        co_return;
    }
    co_await PlayClip(_hide, std::move(onProgress));
}

Engine::Task<> LoadingScreenView::PlayClip(LoadingScreenClip clip, std::function<void(float)> onProgress)
{
    float time = 0.0f;
    Sample(clip, 0.0f);
    while (time < clip.Length)
    {
        co_await Engine::NextFrame();
        time += Engine::Time::DeltaTime();
        const float progress = clip.Length > 0.0f ? std::clamp(time / clip.Length, 0.0f, 1.0f) : 1.0f;
        Sample(clip, progress);
        if (onProgress)
        {
            onProgress(progress);
        }
    }
}

void LoadingScreenView::Sample(const LoadingScreenClip& clip, float normalizedTime)
{
    _poseClip = clip.Name;
    _poseTime = normalizedTime;
}
} // namespace Hollin::SceneLoading
