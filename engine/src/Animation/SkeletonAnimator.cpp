/*
 * Keeps the playback clock of one skeleton track: a current entry, a queue of entries to follow,
 * and the chosen skin. SetAnimation replaces everything at once, while AddAnimation waits its
 * turn. Update first tries StepQuietly, which handles the frames where nothing is raised;
 * otherwise it walks through the ends reached in the step, raising EventFired and Completed.
 * Handlers may change the track or destroy the component, so Update checks for both after raising.
 */
#include "engine/Animation/SkeletonAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "AnimationSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Log/Log.h"

namespace Engine
{
void SkeletonAnimator::SetSkeletonData(SkeletonDataPtr data)
{
    _data = std::move(data);
    Initialize();
}

// Entries point into the skeleton data, so the track is cleared whenever the data is replaced. The
// skin becomes the first one listed, or empty if there is none.
void SkeletonAnimator::Initialize()
{
    ClearTrack();
    _skin = _data && !_data->Skins.empty() ? _data->Skins.front() : std::string();
}

const SkeletonAnimationData& SkeletonAnimator::Find(AnimationName name) const
{
    const SkeletonAnimationData* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation)
    {
        throw std::invalid_argument("Animation not found: " + name.Text());
    }
    return *animation;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimator::SetAnimation(int track, AnimationName name, bool loop)
{
    if (track != kTrack)
    {
        throw std::invalid_argument("Only track 0 exists");
    }
    auto entry = std::make_shared<SkeletonTrackEntry>();
    // Find throws for an unknown name before the queue or the current entry is touched, so a
    // failed call leaves playback as it was.
    entry->Animation = &Find(name);
    entry->Loop = loop;
    _queue.clear();
    _current = entry;
    return entry;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimator::AddAnimation(int track, AnimationName name, bool loop)
{
    if (track != kTrack)
    {
        throw std::invalid_argument("Only track 0 exists");
    }
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->Animation = &Find(name);
    entry->Loop = loop;
    // With nothing current the entry starts at once. Otherwise it waits for the current one to
    // reach its end, which for a loop is the end of its running pass.
    if (!_current)
    {
        _current = entry;
    }
    else
    {
        _queue.push_back(entry);
    }
    return entry;
}

SkeletonTrackEntry* SkeletonAnimator::GetCurrent(int track)
{
    // Other tracks give null here, whereas SetAnimation and AddAnimation throw for them.
    return track == kTrack ? _current.get() : nullptr;
}

std::string SkeletonAnimator::CurrentName() const
{
    return _current ? _current->Name().Text() : std::string();
}

AnimationName SkeletonAnimator::CurrentAnimation() const
{
    return _current ? _current->Name() : AnimationName();
}

void SkeletonAnimator::ClearTrack()
{
    _current.reset();
    _queue.clear();
}

float SkeletonAnimator::GetDuration(AnimationName name) const
{
    return Find(name).Duration;
}

bool SkeletonAnimator::SetSkin(const std::string& skin)
{
    // An unknown skin, or having no data, leaves the present skin in place.
    if (!_data || std::find(_data->Skins.begin(), _data->Skins.end(), skin) == _data->Skins.end())
    {
        Log::ErrorF("Skin '{}' not found in skeleton '{}'", skin, _data ? _data->Name : std::string());
        return false;
    }
    _skin = skin;
    return true;
}

// Moves the current entry only if the step raises nothing and does not pass to another loop or
// entry. On false nothing has been changed, so Update can redo the same step in full.
bool SkeletonAnimator::StepQuietly(float remaining)
{
    SkeletonTrackEntry& entry = *_current;
    const float from = entry.TrackTime;
    const float to = from + remaining * entry.TimeScale;
    const float duration = entry.Duration();
    // The first part refuses a step that ends a loop or hands over to the queue; the second
    // refuses one that has Completed still to raise. With duration 1, a last entry going from 0.9
    // to 1.1 is refused once, then held quietly at 1 after Completed was raised.
    if (!(to < duration || (!entry.Loop && _queue.empty())) || (!entry.Loop && to >= duration && !entry._completed))
    {
        return false;
    }
    const float end = std::min(to, duration);
    for (const auto& event : entry.Animation->Events)
    {
        if ((entry._fresh ? event.Time >= from : event.Time > from) && event.Time <= end)
        {
            return false;
        }
    }
    entry._fresh = false;
    entry.TrackTime = entry.Loop ? to : end;
    return true;
}

// The starting time is included only for a fresh entry or loop; otherwise an event on the border
// of two steps would fire in both.
void SkeletonAnimator::FireEvents(const SkeletonTrackEntry& entry, float from, float to, bool includeFrom)
{
    for (const auto& event : entry.Animation->Events)
    {
        const bool inside = includeFrom ? event.Time >= from : event.Time > from;
        if (inside && event.Time <= to)
        {
            EventFired.Raise(event);
        }
    }
}

void SkeletonAnimator::Update(float deltaTime)
{
    float remaining = deltaTime * _timeScale;
    // Time does not run backwards through the time scale: a negative step counts as 0.
    if (remaining < 0.0f)
    {
        remaining = 0.0f;
    }
    if (_current && StepQuietly(remaining))
    {
        return;
    }
    Ref<SkeletonAnimator> self(this);
    // Handlers may set new animations: every pass works on the entry that is current then.
    for (int guard = 0; guard < 1000 && _current && self.Get(); ++guard)
    {
        // This copy keeps the entry alive while handlers replace _current, and lets the checks
        // below notice that they did.
        std::shared_ptr<SkeletonTrackEntry> entry = _current;
        const float step = remaining * entry->TimeScale;
        const float from = entry->TrackTime;
        const float to = from + step;
        const float duration = entry->Duration();
        const bool includeFrom = entry->_fresh;
        entry->_fresh = false;
        const bool hasNext = !_queue.empty();
        // Must agree with the first test in StepQuietly. The entry either stays inside its
        // duration or is the last one and holds its end.
        if (to < duration || (!entry->Loop && !hasNext))
        {
            entry->TrackTime = entry->Loop ? to : std::min(to, duration);
            FireEvents(*entry, from, std::min(to, duration), includeFrom);
            if (!entry->Loop && to >= duration && !entry->_completed && self.Get())
            {
                entry->_completed = true;
                Completed.Raise(*entry);
            }
            return;
        }
        // The entry reaches its end in this step.
        FireEvents(*entry, from, duration, includeFrom);
        // If a handler changed the animation, the rest of this step is dropped and the new entry
        // begins with the next Update.
        if (!self.Get() || _current != entry)
        {
            return;
        }
        // A loop completes on every pass, other entries once. An entry that already finished and
        // was held until something was queued comes through here without raising Completed again.
        if (!entry->_completed || entry->Loop)
        {
            entry->_completed = !entry->Loop;
            Completed.Raise(*entry);
        }
        if (!self.Get() || _current != entry)
        {
            return;
        }
        // Turns the time past the end back into unscaled time for the next entry. With duration 1,
        // time 0.9, scale 2 and 0.2 remaining, to is 1.3 and 0.15 is carried over. A scale of 0
        // must not be divided by.
        remaining = entry->TimeScale > 0.0f ? (to - duration) / entry->TimeScale : 0.0f;
        if (!_queue.empty())
        {
            _current = _queue.front();
            _queue.pop_front();
        }
        else
        {
            entry->TrackTime = 0.0f;
            // Lets events at time 0 fire again at the start of each loop.
            entry->_fresh = true;
        }
        if (duration <= 0.0f && remaining <= 0.0f && _current == entry)
        {
            return; // a zero-length loop completes once per update
        }
    }
}

void SkeletonAnimator::OnEnable()
{
    AnimationSystem::Get().Add(*this);
}

void SkeletonAnimator::OnDisable()
{
    if (auto* system = AnimationSystem::Find())
    {
        system->Remove(*this);
    }
}
} // namespace Engine
