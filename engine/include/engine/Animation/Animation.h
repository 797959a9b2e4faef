#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationState.h"
#include "engine/Core/Component.h"

namespace Engine
{
// Plays named clips on its object. Playing states advance by the scaled frame time in the animation phase of the
// frame, apply their pose, and call the events they pass through on the object's IAnimationEventReceiver
// components. Play(name) restarts a clip that is already playing and stops the others.
class Animation : public Component
{
public:
    // Adds a clip under its own name (or the one given); a clip with that name is replaced.
    void AddClip(AnimationClipPtr clip);
    void AddClip(AnimationClipPtr clip, const std::string& name);
    void RemoveClip(const std::string& name);
    [[nodiscard]] AnimationClipPtr GetClip(const std::string& name) const;
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(_states.size()); }
    [[nodiscard]] AnimationState* GetState(const std::string& name);
    [[nodiscard]] AnimationState* operator[](const std::string& name) { return GetState(name); }

    // The clip Play() plays; set by name (it must have been added) or as a clip (added when missing).
    [[nodiscard]] AnimationClipPtr DefaultClip() const;
    void SetDefaultClip(const std::string& name) { _defaultClip = name; }
    void SetDefaultClip(AnimationClipPtr clip);
    // Play the default clip each time the component is enabled.
    [[nodiscard]] bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // Plays the default clip; false (logged) when there is none.
    bool Play();
    // Plays a clip from its start; false (logged) for a name this component does not hold.
    bool Play(const std::string& name);
    // Stops every state and rewinds it.
    void Stop();
    void Stop(const std::string& name);
    // Sets every state's time (or one) back to 0.
    void Rewind();
    void Rewind(const std::string& name);
    // Applies the pose of every playing state at its current time, now; with none playing, the clip played last.
    void Sample();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(const std::string& name) const;

    // Advances the playing states by a scaled delta (the animation phase calls this each frame).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dispatch(const AnimationClip& clip, const AnimationEvent& event);
    std::vector<std::unique_ptr<AnimationState>> _states;
    std::string _defaultClip;
    std::string _lastPlayed;
    bool _playAutomatically = true;
};
} // namespace Engine
