#pragma once

#include <functional>

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/EventView.h"

namespace Hollin::SceneLoading
{
// The animated cover of a loading-screen scene: one per scene, playing its show and hide clips on the scene's
// legacy animation.
class LoadingScreenView : public Engine::Component
{
public:
    // Raised when the hide animation starts.
    [[nodiscard]] Engine::EventView<> Hiding() { return _hiding; }

    void Setup(Engine::Ref<Engine::Animation> animation, Engine::AnimationClipPtr show, Engine::AnimationClipPtr hide);
    [[nodiscard]] const Engine::AnimationClipPtr& ShowClip() const { return _show; }
    [[nodiscard]] const Engine::AnimationClipPtr& HideClip() const { return _hide; }

    // With force the end pose is shown at once; without, the show clip plays and is waited for.
    Engine::Task<> PlayShowAnimation(bool force);
    // Reports each frame's progress (time over length) while the hide clip plays; with force only 1.
    Engine::Task<> PlayHideAnimation(std::function<void(float)> onProgress = {}, bool force = false);

private:
    Engine::Event<> _hiding;
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _show;
    Engine::AnimationClipPtr _hide;
};
} // namespace Hollin::SceneLoading
