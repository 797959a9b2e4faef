#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::InGame
{
// Plays the level's start banner once the loading screen is gone; a new level start replaces a run in progress.
class LevelStartView : public Engine::DI::Injectable<LevelStartView>, public Core::GameLoop::ILevelStartListener
{
public:
    void Construct(std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen)
    {
        _loadingScreen = std::move(loadingScreen);
    }
    // The banner is the animation's object.
    void Setup(Engine::Animation* animation, Engine::AnimationClipPtr clip)
    {
        _animation = animation;
        _clip = std::move(clip);
    }

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    // Cancels the run in progress and hides the banner at once.
    void ForceHide();

private:
    Engine::Task<> ShowBanner();
    [[nodiscard]] Engine::Task<> WaitForLoadingScreen() const;

    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clip;
    // Held weakly: a banner run waiting for a hide that never comes must not keep the project's loading screen,
    // and through its event the run and this view, alive for ever.
    std::weak_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
    std::shared_ptr<Engine::CancellationTokenSource> _cts;
};
} // namespace Ui::InGame
