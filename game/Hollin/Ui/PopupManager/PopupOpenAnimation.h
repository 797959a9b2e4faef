#pragma once

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/Routine.h"

namespace Engine
{
class Runtime;
}

namespace Hollin::Ui
{
// Plays a popup's opening clip each time the popup is enabled.
class PopupOpenAnimation : public Engine::DI::Injectable<PopupOpenAnimation>
{
public:
    void Construct(Engine::Runtime& runtime) { _runtime = &runtime; }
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
    Engine::Runtime* _runtime = nullptr;
};
} // namespace Hollin::Ui
