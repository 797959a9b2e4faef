#pragma once

#include <functional>
#include <string>

#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Events/Event.h"

namespace Hollin::SceneLoading
{
// One clip of a loading screen's animation.
struct LoadingScreenClip
{
    std::string Name;
    float Length = 0.0f;
};

// The animated cover of a loading-screen scene: one per scene.
class LoadingScreenView : public Engine::Component
{
public:
    // Raised when the hide animation starts.
    [[nodiscard]] Engine::Event<>& Hiding() { return _hiding; }

    void SetClips(LoadingScreenClip show, LoadingScreenClip hide);
    [[nodiscard]] const LoadingScreenClip& ShowClip() const { return _show; }
    [[nodiscard]] const LoadingScreenClip& HideClip() const { return _hide; }

    // With force the end pose is shown at once.
    Engine::Task<> PlayShowAnimation(bool force);
    // Reports each frame's progress (time over length) while the hide clip plays; with force only 1.
    Engine::Task<> PlayHideAnimation(std::function<void(float)> onProgress = {}, bool force = false);

    // The clip and its normalised time last sampled (the screen's pose).
    [[nodiscard]] const std::string& PoseClip() const { return _poseClip; }
    [[nodiscard]] float PoseTime() const { return _poseTime; }

private:
    Engine::Task<> PlayClip(LoadingScreenClip clip, std::function<void(float)> onProgress);
    void Sample(const LoadingScreenClip& clip, float normalizedTime);

    Engine::Event<> _hiding;
    LoadingScreenClip _show{"Show", 0.5f};
    LoadingScreenClip _hide{"Hide", 0.5f};
    std::string _poseClip;
    float _poseTime = 0.0f;
};
} // namespace Hollin::SceneLoading
