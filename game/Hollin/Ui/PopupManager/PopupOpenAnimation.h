#pragma once

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"

namespace Hollin::Ui
{
// Plays a popup's opening clip each time the popup is enabled.
class PopupOpenAnimation : public Engine::Component
{
public:
    void Setup(Engine::Animation* animation, Engine::AnimationClipPtr clip);

    [[nodiscard]] bool IsOpening() const { return _isOpening; }
    // Ends once the opening clip has played to its end (checked once a frame), or when the game stops.
    Engine::Task<> WaitForAnimationCompleted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine PlayOpening();

    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clip;
    bool _isOpening = false;
};
} // namespace Hollin::Ui
