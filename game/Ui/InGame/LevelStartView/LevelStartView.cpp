/*
 * Runs the start banner as one coroutine per level start: wait for the loading screen to go, play
 * the clip, hide the banner. Each run has its own cancellation source, published in _cts so that
 * the next run or ForceHide can cancel it.
 */
#include "Ui/InGame/LevelStartView/LevelStartView.h"

#include "Hollin/SceneLoading/LoadingScreenExtensions.h"
#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Core/GameObject.h"

namespace Ui::InGame
{
void LevelStartView::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    ShowBanner().Forget();
}

void LevelStartView::ForceHide()
{
    if (_cts)
    {
        // Also stops a run still waiting for the loading screen, which would otherwise bring the
        // banner back after it was hidden.
        _cts->Cancel();
    }
    if (auto* animation = _animation.Get())
    {
        animation->GetGameObject().SetActive(false);
    }
}

Engine::Task<> LevelStartView::WaitForLoadingScreen() const
{
    auto loadingScreen = _loadingScreen.lock();
    // A loading screen that no longer exists counts as hidden.
    if (!loadingScreen || !loadingScreen->IsAnyScreenShown())
    {
        return Engine::CompletedTask();
    }
    return Hollin::SceneLoading::LoadingScreenExtensions::WaitForHidden(*loadingScreen);
}

Engine::Task<> LevelStartView::ShowBanner()
{
    if (_cts)
    {
        _cts->Cancel();
    }
    // The local copy ties this run to its own source; by the time it resumes, _cts may belong to a
    // newer run.
    auto cts = std::make_shared<Engine::CancellationTokenSource>();
    _cts = cts;

    // Not cancellable: a replaced run notices its cancellation once the screen is gone.
    auto screenGone = WaitForLoadingScreen();
    co_await screenGone;
    auto* animation = _animation.Get();
    if (cts->IsCancellationRequested() || animation == nullptr || !_clip)
    {
        co_return;
    }
    animation->GetGameObject().SetActive(true);
    Hollin::Utils::AnimationExtensions::RewindAndStop(*animation);
    bool cancelled = false;
    try
    {
        co_await Hollin::Utils::AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation>(animation), _clip->Name(),
                                                               cts->Token());
    }
    catch (const Engine::OperationCanceledException&)
    {
        cancelled = true;
    }
    // A cancelled run leaves the banner as it is: whoever cancelled it decides.
    if (!cancelled)
    {
        // Fetched again, because the animation may have gone while the clip played.
        if (auto* banner = _animation.Get())
        {
            banner->GetGameObject().SetActive(false);
        }
    }
}
} // namespace Ui::InGame
