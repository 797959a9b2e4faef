#pragma once

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Hollin::Utils
{
// An object with an opening animation that others can wait for.
class ObjectWithAnimation : public Engine::Component
{
public:
    void SetAnimation(Engine::Ref<Engine::Animation> animation) { _animation = std::move(animation); }
    void SetClip(Engine::AnimationClipPtr clip) { _clip = std::move(clip); }

    // True while the opening plays; cleared when the play ends, also when it fails, so waiters never hang.
    [[nodiscard]] bool IsOpening() const { return _isOpening; }

    // Plays the opening clip (the real-time form) and waits for it.
    Engine::Task<> ShowOpening();
    // Ends at once when no opening runs (or no game runs); else checks again every frame.
    Engine::Task<> WaitForAnimationCompleted();

private:
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clip;
    bool _isOpening = false;
};
} // namespace Hollin::Utils
