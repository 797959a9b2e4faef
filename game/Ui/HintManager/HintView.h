#pragma once

#include <string>

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Engine
{
class Camera;
}

namespace Ui::HintManager
{
// A hint bubble next to a tapped element. A shown bubble hides after its delay in real time, or at the next
// pointer press when that is enabled; a bubble that is disabled is destroyed.
class HintView : public Engine::Component
{
public:
    static constexpr float kDefaultHideDelay = 3.0f;

    // Raised when the bubble starts to hide.
    Engine::Event<> Hiding;
    // Raised once, just before the bubble's object is destroyed.
    Engine::Event<> OnBeforeDestroy;

    void Setup(Engine::Text* description, Engine::RectTransform* bubble, Engine::RectTransform* content);
    void SetHideDelay(float seconds) { _hideDelay = seconds; }
    void SetDisableBubblePosUpdate(bool disabled) { _disableBubblePosUpdate = disabled; }
    void SetAnimations(Engine::Animation* animation, Engine::AnimationClipPtr clipShow,
                       Engine::AnimationClipPtr clipHide);

    void Show();
    void Show(const std::string& description);
    void Show(const std::string& description, float fontSize);
    void SetMouseHideEnabled(bool isEnabled) { _mouseHideEnabled = isEnabled; }
    // A rotated bubble is turned by 180 degrees and shifts the other way in its own coordinates.
    void Rotate(bool isRotated);

    // How far the bubble sticks out of the screen's 5 % margins, in pixels: positive on the right, negative on
    // the left.
    [[nodiscard]] float CalculateAdditionalDelta() const;
    [[nodiscard]] bool IsHideRequested() const { return _hideRequested; }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    [[nodiscard]] Engine::Text* Description() const { return _description.Get(); }
    [[nodiscard]] Engine::RectTransform* Bubble() const { return _bubble.Get(); }

protected:
    void OnDisable() override;
    // The camera the bubble is seen through; null for a screen-space overlay.
    [[nodiscard]] virtual Engine::Camera* GetCamera() const;
    void UpdateBubblePosition();
    void StartHideTimers();

private:
    Engine::Routine DelayedHide();
    Engine::Routine PointerDownHide();
    Engine::Routine AnimatedHide();
    void HideInternal();
    void DoDestroy();

    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::RectTransform> _bubble;
    Engine::Ref<Engine::RectTransform> _content;
    float _hideDelay = kDefaultHideDelay;
    bool _disableBubblePosUpdate = false;
    bool _useAnimations = false;
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _clipShow;
    Engine::AnimationClipPtr _clipHide;
    bool _hideRequested = false;
    int _sign = 1;
    bool _destroyed = false;
    bool _mouseHideEnabled = false;
};
} // namespace Ui::HintManager
