#pragma once

#include <functional>
#include <string>

#include "Hollin/Utils/Animations/AnimationClipWithSpeed.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"

namespace Hollin::Utils
{
// Awaitable and frame-stepped plays of the legacy animation component. A clip name the component does not hold
// fails the play: the tasks end faulted, the routine ends with the engine's logged exception.
class AnimationExtensions
{
public:
    using Progress = std::function<void(float)>;

    // Plays the clip, yields once, then waits its length in real time (length x 1000 in float, rounded half
    // to even, in milliseconds), whatever the time scale. The token ends the wait early, cancelled.
    static Engine::Task<> PlayAsync(Engine::Ref<Engine::Animation> anim, std::string clipName,
                                    Engine::CancellationToken token = {});
    // Plays at the clip's speed until the scaled time reaches length / speed, reporting progress clamped to
    // [0, 1] every frame and a final 1. A cancelled token ends it quietly (no final 1; the clip plays on).
    static Engine::Task<> PlayAsync(Engine::Ref<Engine::Animation> anim, AnimationClipWithSpeed clip,
                                    Progress onProgress = {}, Engine::CancellationToken token = {});
    static Engine::Task<> PlayAsync(Engine::Ref<Engine::Animation> anim, Engine::AnimationClipPtr clip,
                                    Engine::CancellationToken token = {});
    // Plays until the scaled time reaches the clip's length, reporting elapsed / length (not clamped, no final
    // 1) after every frame.
    static Engine::Task<> PlayAsync(Engine::Ref<Engine::Animation> anim, Engine::AnimationClipPtr clip,
                                    Progress onProgress);

    // The length in seconds of the named clip; throws std::invalid_argument for a name anim does not hold.
    [[nodiscard]] static float GetClipLength(const Engine::Animation& anim, const std::string& clipName);
    // Stops and rewinds every state and samples once, so the first frame shows.
    static void RewindAndStop(Engine::Animation& source);
    // RewindAndStop, then the default clip plays.
    static void PlayFromStart(Engine::Animation& source);
    // Shows the clip's last frame with nothing playing.
    static void PlayToEndAndStop(Engine::Animation& source, const Engine::AnimationClipPtr& clip);
    // Plays the clip, then waits its length in scaled seconds.
    static Engine::Routine PlayRoutine(Engine::Ref<Engine::Animation> source, Engine::AnimationClipPtr clip);

private:
    static Engine::Task<> PlayAsync(Engine::Ref<Engine::Animation> anim, std::string clipName, float speedMlp,
                                    Progress onProgress, Engine::CancellationToken token);
    static void PlayOrThrow(Engine::Animation& anim, const std::string& clipName);
};
} // namespace Hollin::Utils
