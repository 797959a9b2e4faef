/*
 * Plays named clips on a game object and calls event receivers as the clips pass their events.
 * Clips are held as states, each with its own time and enabled flag; Play enables one state and
 * resets the others. While the component is enabled, AnimationSystem calls Advance in its phase,
 * which moves the times, applies the poses and only then hands the events passed to Dispatch. The
 * _fresh flag links Play and Stop to Advance: it lets an event at the very start of a clip fire.
 */
#include "engine/Animation/Animation.h"

#include <algorithm>

#include "AnimationSystem.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Log/Log.h"

namespace Engine
{
void Animation::AddClip(AnimationClipPtr clip)
{
    if (clip)
    {
        // The name is copied first because moving the clip empties the pointer it would be read
        // from.
        const std::string name = clip->Name();
        AddClip(std::move(clip), name);
    }
}

void Animation::AddClip(AnimationClipPtr clip, const std::string& name)
{
    if (!clip)
    {
        return;
    }
    for (auto& state : _states)
    {
        if (state->Name() == name)
        {
            // A clip added under a name in use takes over that place in the list with a new state,
            // so a pointer from GetState to the old state is no longer valid.
            state = std::make_unique<AnimationState>(name, std::move(clip));
            return;
        }
    }
    _states.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
}

void Animation::RemoveClip(const std::string& name)
{
    _states.erase(std::remove_if(_states.begin(), _states.end(), [&](const auto& s) { return s->Name() == name; }),
                  _states.end());
    // With this cleared, Sample falls back to the default clip instead of looking for a state that
    // is gone.
    if (_lastPlayed == name)
    {
        _lastPlayed.clear();
    }
}

AnimationClipPtr Animation::GetClip(const std::string& name) const
{
    for (const auto& state : _states)
    {
        if (state->Name() == name)
        {
            return state->Clip();
        }
    }
    return nullptr;
}

// The state stays owned by this component. Its address survives the adding of other clips, but not
// the removal or replacement of its own.
AnimationState* Animation::GetState(const std::string& name)
{
    for (const auto& state : _states)
    {
        if (state->Name() == name)
        {
            return state.get();
        }
    }
    return nullptr;
}

AnimationClipPtr Animation::DefaultClip() const
{
    return _defaultClip.empty() ? nullptr : GetClip(_defaultClip);
}

void Animation::SetDefaultClip(AnimationClipPtr clip)
{
    if (!clip)
    {
        _defaultClip.clear();
        return;
    }
    _defaultClip = clip->Name();
    // A state already stored under this name is kept, and the clip passed in is then used for its
    // name only.
    if (!GetClip(_defaultClip))
    {
        AddClip(std::move(clip));
    }
}

bool Animation::Play()
{
    if (!DefaultClip())
    {
        Log::ErrorF("Animation on '{}' has no default clip to play", GetGameObject().Name());
        return false;
    }
    return Play(_defaultClip);
}

bool Animation::Play(const std::string& name)
{
    AnimationState* target = GetState(name);
    if (!target)
    {
        Log::ErrorF("Animation clip '{}' not found on '{}'", name, GetGameObject().Name());
        return false;
    }
    // Only one clip plays after this call: every other state is switched off and put back to 0.
    for (auto& state : _states)
    {
        if (state.get() != target)
        {
            state->_enabled = false;
            state->_time = 0.0f;
        }
    }
    target->_time = 0.0f;
    // Makes the first Advance include its starting time; without it, an event at exactly 0 would
    // be skipped.
    target->_fresh = true;
    target->_enabled = true;
    _lastPlayed = name;
    return true;
}

// The pose on the object is left as it is. _lastPlayed is kept too, so a later Sample can show the
// start of the stopped clip.
void Animation::Stop()
{
    for (auto& state : _states)
    {
        state->_enabled = false;
        state->_time = 0.0f;
        state->_fresh = true;
    }
}

void Animation::Stop(const std::string& name)
{
    if (AnimationState* state = GetState(name))
    {
        state->_enabled = false;
        state->_time = 0.0f;
        state->_fresh = true;
    }
}

void Animation::Rewind()
{
    for (auto& state : _states)
    {
        state->SetTime(0.0f);
    }
}

void Animation::Rewind(const std::string& name)
{
    if (AnimationState* state = GetState(name))
    {
        state->SetTime(0.0f);
    }
}

namespace
{
float SampleTime(const AnimationState& state)
{
    const float length = state.Length();
    // A length of 0 or less also leaves here, since std::clamp needs an upper bound that is not
    // below the lower one.
    if (state.WrapMode() == AnimationWrapMode::Loop || length <= 0.0f)
    {
        return state.Time();
    }
    // A ClampForever state keeps counting past its end: time 2.5 on a clip of length 2 is sampled
    // at 2.
    return std::clamp(state.Time(), 0.0f, length);
}
} // namespace

void Animation::Sample()
{
    bool any = false;
    for (const auto& state : _states)
    {
        if (state->Enabled())
        {
            state->Clip()->SampleAnimation(GetGameObject(), SampleTime(*state));
            any = true;
        }
    }
    // Nothing playing: show the clip played last (stop, rewind, sample shows its first frame).
    if (!any)
    {
        const std::string& name = _lastPlayed.empty() ? _defaultClip : _lastPlayed;
        if (AnimationState* state = GetState(name))
        {
            state->Clip()->SampleAnimation(GetGameObject(), SampleTime(*state));
        }
    }
}

bool Animation::IsPlaying() const
{
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->Enabled(); });
}

bool Animation::IsPlaying(const std::string& name) const
{
    for (const auto& state : _states)
    {
        if (state->Name() == name)
        {
            return state->Enabled();
        }
    }
    return false;
}

void Animation::Advance(float deltaTime)
{
    // A stretch of clip time whose events are still to be called. It refers to the clip and not to
    // the state, because a handler may remove the state.
    struct Due
    {
        AnimationClipPtr Clip;
        float From;
        float To;
        // Stretches normally leave out From and include To, so neighbours do not share an event:
        // with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first only. This flag
        // adds From for a fresh start or a new loop.
        bool IncludeFrom;
    };
    std::vector<Due> due;
    // Only clips with events have anything to call once the poses are applied.
    auto pass = [&due](const AnimationState& state, float from, float to, bool includeFrom)
    {
        if (!state.Clip()->Events().empty())
        {
            due.push_back({state.Clip(), from, to, includeFrom});
        }
    };
    for (auto& state : _states)
    {
        if (!state->_enabled)
        {
            continue;
        }
        const float length = state->Length();
        float from = state->_time;
        float to = from + deltaTime * state->_speed;
        bool includeFrom = state->_fresh;
        state->_fresh = false;
        switch (state->_wrapMode)
        {
        case AnimationWrapMode::Loop:
            if (length > 0.0f)
            {
                // Each pass over the end fires the rest of the loop, then the next loop from its start.
                int guard = 0;
                // With length 1, time 0.8 and a step of 0.5, to is 1.3: the first pass covers 0.8
                // to 1, then 0 to 0.3 is left for the call below. The guard limits the passes made
                // in one frame.
                while (to >= length && guard++ < 1000)
                {
                    pass(*state, from, length, includeFrom);
                    to -= length;
                    from = 0.0f;
                    includeFrom = true;
                }
            }
            pass(*state, from, to, includeFrom);
            state->_time = to;
            state->Clip()->SampleAnimation(GetGameObject(), to);
            break;
        case AnimationWrapMode::Once:
            if (to >= length)
            {
                pass(*state, from, length, includeFrom);
                // The end pose stays on the object although the state itself goes back to time 0,
                // ready to be played again.
                state->Clip()->SampleAnimation(GetGameObject(), length);
                state->_enabled = false;
                state->_time = 0.0f;
                state->_fresh = true;
            }
            else
            {
                pass(*state, from, to, includeFrom);
                state->_time = to;
                state->Clip()->SampleAnimation(GetGameObject(), to);
            }
            break;
        case AnimationWrapMode::ClampForever:
            // The time runs on but the range stops at the end, so nothing fires twice: with length
            // 2, a step from 2.5 to 2.6 would need an event after 2.5 and not after 2.
            pass(*state, from, std::min(to, length), includeFrom);
            state->_time = to;
            state->Clip()->SampleAnimation(GetGameObject(), std::min(to, length));
            break;
        }
    }
    if (due.empty())
    {
        return;
    }
    // Events run after every pose is applied; a handler may play or stop clips, or destroy the object.
    Ref<Animation> self(this);
    for (const auto& d : due)
    {
        for (const auto& event : d.Clip->Events())
        {
            const bool inside = d.IncludeFrom ? event.Time >= d.From : event.Time > d.From;
            if (!inside || event.Time > d.To)
            {
                continue;
            }
            // Tested before each event, as the previous handler may have destroyed this component.
            // The list being walked is a local, so reading it does not depend on the component.
            if (!self.Get())
            {
                return;
            }
            Dispatch(*d.Clip, event);
        }
    }
}

void Animation::Dispatch(const AnimationClip& clip, const AnimationEvent& event)
{
    // Receivers are gathered before any is called, because a handler may change the component
    // list. The Ref is asked again before each call, which skips those destroyed meanwhile.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : GetGameObject().Components())
    {
        if (dynamic_cast<IAnimationEventReceiver*>(component.get()) != nullptr)
        {
            receivers.emplace_back(component.get());
        }
    }
    bool handled = false;
    for (const auto& ref : receivers)
    {
        if (Component* component = ref.Get())
        {
            // The call stands left of the || so that every live receiver gets the event, even
            // after one has handled it.
            handled = dynamic_cast<IAnimationEventReceiver*>(component)->ReceiveAnimationEvent(event) || handled;
        }
    }
    if (!handled)
    {
        Log::ErrorF("AnimationEvent '{}' of clip '{}' has no receiver on '{}'", event.FunctionName, clip.Name(),
                    GetGameObject().Name());
    }
}

void Animation::OnEnable()
{
    AnimationSystem::Get().Add(*this);
    // Each enabling starts the default clip again from 0 when automatic play is on.
    if (_playAutomatically && DefaultClip())
    {
        Play();
    }
}

void Animation::OnDisable()
{
    if (auto* system = AnimationSystem::Find())
    {
        system->Remove(*this);
    }
}
} // namespace Engine
