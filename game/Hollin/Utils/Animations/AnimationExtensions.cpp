/*
 * Starts clips on an animation component and waits them out in one of three ways: a real-time
 * delay, a per-frame sum of DeltaTime, or a routine's wait in seconds. Clips are played by name,
 * so a clip object passed in must also be held by the component under its name. The waits count
 * time and do not ask the component whether it is still playing.
 */
#include "Hollin/Utils/Animations/AnimationExtensions.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Animation/AnimationState.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Routines/Wait.h"

namespace Hollin::Utils
{
namespace
{
[[noreturn]] void ThrowMissingClip(const std::string& clipName)
{
    throw std::invalid_argument(fmt::format("The animation has no clip named '{}'", clipName));
}

const Engine::AnimationClip& RequireClip(const Engine::AnimationClipPtr& clip)
{
    if (!clip)
    {
        throw std::invalid_argument("The animation clip is missing");
    }
    return *clip;
}
} // namespace

// The lookup turns an unknown name into std::invalid_argument before anything is played.
void AnimationExtensions::PlayOrThrow(Engine::Animation& anim, const std::string& clipName)
{
    if (anim.GetClip(clipName) == nullptr)
    {
        ThrowMissingClip(clipName);
    }
    anim.Play(clipName);
}

float AnimationExtensions::GetClipLength(const Engine::Animation& anim, const std::string& clipName)
{
    Engine::AnimationClipPtr clip = anim.GetClip(clipName);
    if (!clip)
    {
        ThrowMissingClip(clipName);
    }
    return clip->Length();
}

Engine::Task<> AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation> anim, std::string clipName,
                                              Engine::CancellationToken token)
{
    PlayOrThrow(*anim, clipName);
    float length = GetClipLength(*anim, clipName);
    // The product stays in float, as the game computes it: 0.5625 s waits 562 ms.
    auto milliseconds = static_cast<int>(std::nearbyint(length * 1000.0f));
    // The delay is started a frame after the clip, so the whole wait is that frame plus the
    // length.
    co_await Engine::NextFrame();
    co_await Engine::Delay(milliseconds, Engine::DelayType::Realtime, token);
}

Engine::Task<> AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation> anim, std::string clipName, float speedMlp,
                                              Progress onProgress, Engine::CancellationToken token)
{
    Engine::AnimationState* state = anim->GetState(clipName);
    if (state == nullptr)
    {
        ThrowMissingClip(clipName);
    }
    // Nothing here puts the old speed back when the play ends.
    state->SetSpeed(speedMlp);
    anim->Play(clipName);
    // A 3 s clip lasts 1.5 s at speed 2 and 6 s at speed 0.5. Speed 0 makes the duration infinite
    // for a clip with any length, and then only the token ends the loop.
    float duration = GetClipLength(*anim, clipName) / speedMlp;
    float elapsed = 0.0f;
    co_await Engine::NextFrame();
    while (true)
    {
        // The negated test also ends the loop for a NaN duration (length 0 at speed 0), for which
        // elapsed >= duration would never hold.
        if (!(elapsed < duration))
        {
            if (onProgress)
            {
                onProgress(1.0f);
            }
            co_return;
        }
        // Tested after the end check, so a token cancelled once the time is up still gets the
        // final 1.
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
        if (onProgress)
        {
            // With a duration of 1.5 s, an elapsed 1.6 s reports 1 here, and the end check reports
            // 1 again a frame later.
            onProgress(Engine::Mathf::Clamp01(elapsed / duration));
        }
        co_await Engine::NextFrame();
    }
}

Engine::Task<> AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation> anim, AnimationClipWithSpeed clip,
                                              Progress onProgress, Engine::CancellationToken token)
{
    std::string name = RequireClip(clip.Clip()).Name();
    Engine::Task<> play = PlayAsync(std::move(anim), name, clip.Speed(), std::move(onProgress), std::move(token));
    co_await play;
}

// Takes the real-time path, unlike the overloads with progress, which follow scaled time.
Engine::Task<> AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation> anim, Engine::AnimationClipPtr clip,
                                              Engine::CancellationToken token)
{
    std::string name = RequireClip(clip).Name();
    Engine::Task<> play = PlayAsync(std::move(anim), name, std::move(token));
    co_await play;
}

Engine::Task<> AnimationExtensions::PlayAsync(Engine::Ref<Engine::Animation> anim, Engine::AnimationClipPtr clip,
                                              Progress onProgress)
{
    const Engine::AnimationClip& played = RequireClip(clip);
    PlayOrThrow(*anim, played.Name());
    float length = played.Length();
    float current = 0.0f;
    // A 1 s clip at 0.4 s a frame reports 0.4, 0.8 and 1.2. A clip of length 0 skips the loop, so
    // the division never meets a zero length.
    while (current < length)
    {
        co_await Engine::NextFrame();
        current += Engine::Time::DeltaTime();
        if (onProgress)
        {
            onProgress(current / length);
        }
    }
}

void AnimationExtensions::RewindAndStop(Engine::Animation& source)
{
    source.Stop();
    source.Rewind();
    source.Sample();
}

void AnimationExtensions::PlayFromStart(Engine::Animation& source)
{
    RewindAndStop(source);
    source.Play();
}

void AnimationExtensions::PlayToEndAndStop(Engine::Animation& source, const Engine::AnimationClipPtr& clip)
{
    const std::string& name = RequireClip(clip).Name();
    PlayOrThrow(source, name);
    // SetTime moves the started clip to its end and Sample applies that pose at once; Stop comes
    // last so the clip does not play on.
    source.GetState(name)->SetTime(clip->Length());
    source.Sample();
    source.Stop();
}

// Waits the clip's plain length whatever speed its state has; PopupOpenAnimation counts as opening
// until this routine ends.
Engine::Routine AnimationExtensions::PlayRoutine(Engine::Ref<Engine::Animation> source, Engine::AnimationClipPtr clip)
{
    const Engine::AnimationClip& played = RequireClip(clip);
    PlayOrThrow(*source, played.Name());
    co_yield Engine::Wait::Seconds{played.Length()};
}
} // namespace Hollin::Utils
