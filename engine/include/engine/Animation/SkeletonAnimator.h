#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Animation/SkeletonData.h"
#include "engine/Animation/SkeletonTrackEntry.h"
#include "engine/Core/Component.h"
#include "engine/Events/Event.h"

namespace Engine
{
// The skeletal-animation stand-in: plays the data's named animations on track 0 (the only track), one current
// entry and a queue that follows it with no delay. Unless set to manual, it advances by the scaled frame time in
// the animation phase; in manual mode only Update(dt) moves it. Raises EventFired for each event it passes and
// Completed each time an animation reaches its end (every loop of a looping one).
class SkeletonAnimator : public Component
{
public:
    static constexpr int kTrack = 0;

    [[nodiscard]] const SkeletonDataPtr& Data() const { return _data; }
    // Takes new data and starts afresh (tracks cleared, default skin) as Initialize does.
    void SetSkeletonData(SkeletonDataPtr data);
    // Clears the track and the queue and picks the data's first skin.
    void Initialize();

    // Sets the animation on the track, replacing the current entry and dropping the queue. Unknown names throw
    // std::invalid_argument ("Animation not found: <name>"). Only track 0 exists; other tracks throw too.
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int track, AnimationName name, bool loop);
    // Queues an animation after the last queued one (or the current one) with no delay; with nothing playing it
    // becomes current at once.
    std::shared_ptr<SkeletonTrackEntry> AddAnimation(int track, AnimationName name, bool loop);
    [[nodiscard]] SkeletonTrackEntry* GetCurrent(int track = kTrack);
    // The current animation's name; empty when nothing plays.
    [[nodiscard]] std::string CurrentName() const;
    // The same as an interned name, which compares without reading the text; empty when nothing plays.
    [[nodiscard]] AnimationName CurrentAnimation() const;
    [[nodiscard]] size_t QueuedCount() const { return _queue.size(); }
    void ClearTrack();
    // Duration of an animation of the data; throws std::invalid_argument for an unknown name.
    [[nodiscard]] float GetDuration(AnimationName name) const;

    [[nodiscard]] const std::string& Skin() const { return _skin; }
    // False (logged) for a skin the data does not have.
    bool SetSkin(const std::string& skin);

    [[nodiscard]] bool ManualUpdate() const { return _manual; }
    void SetManualUpdate(bool manual) { _manual = manual; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Advances the track by dt seconds, firing events and moving to queued entries.
    void Update(float deltaTime);

    Event<const SkeletonEvent&> EventFired;
    Event<const SkeletonTrackEntry&> Completed;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const SkeletonAnimationData& Find(AnimationName name) const;
    // The usual step: the current entry moves on without reaching its end or passing an event, so no handler
    // runs. False, with nothing changed, when the step needs the full walk.
    bool StepQuietly(float remaining);
    void FireEvents(const SkeletonTrackEntry& entry, float from, float to, bool includeFrom);

    SkeletonDataPtr _data;
    std::shared_ptr<SkeletonTrackEntry> _current;
    std::deque<std::shared_ptr<SkeletonTrackEntry>> _queue;
    std::string _skin;
    bool _manual = false;
    float _timeScale = 1.0f;
};
} // namespace Engine
