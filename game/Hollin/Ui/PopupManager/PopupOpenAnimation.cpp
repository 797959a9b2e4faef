#include "Hollin/Ui/PopupManager/PopupOpenAnimation.h"

#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"

namespace Hollin::Ui
{
void PopupOpenAnimation::Setup(Engine::Animation* animation, Engine::AnimationClipPtr clip)
{
    _animation = animation;
    _clip = std::move(clip);
}

void PopupOpenAnimation::OnEnable()
{
    StartRoutine(PlayOpening());
}

void PopupOpenAnimation::OnDisable()
{
    // The routine stops without reaching its end; a waiter must not wait for an opening that no longer runs.
    _isOpening = false;
}

Engine::Routine PopupOpenAnimation::PlayOpening()
{
    _isOpening = true;
    co_yield Utils::AnimationExtensions::PlayRoutine(_animation, _clip);
    _isOpening = false;
}

Engine::Task<> PopupOpenAnimation::WaitForAnimationCompleted()
{
    Engine::Ref<PopupOpenAnimation> self(this);
    auto done = [self]
    {
        auto* live = self.Get();
        return live == nullptr || !live->_isOpening || live->_runtime->IsQuitting();
    };
    auto wait = Engine::WaitUntil(done);
    co_await wait;
}
} // namespace Hollin::Ui
