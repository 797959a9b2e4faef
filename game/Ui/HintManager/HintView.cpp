/*
 * Runs a hint bubble from its showing to its destruction. The Show overloads end in
 * StartHideTimers, which plays the show clip, shifts the bubble back onto the screen and starts
 * two competing routines, one for the delay and one for a pointer press. The first to call
 * HideInternal stops the other and leads to DoDestroy, through the hide clip when there is one.
 * Being disabled goes to DoDestroy directly, and _destroyed makes the teardown run once.
 */
#include "Ui/HintManager/HintView.h"

#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "Ui/HintManager/CameraUtility.h"
#include "Ui/HintManager/WaitForMouseDown.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Screen.h"
#include "engine/Routines/Wait.h"

namespace Ui::HintManager
{
void HintView::Setup(Engine::Text* description, Engine::RectTransform* bubble, Engine::RectTransform* content)
{
    _description = description;
    _bubble = bubble;
    _content = content;
}

void HintView::SetAnimations(Engine::Animation* animation, Engine::AnimationClipPtr clipShow,
                             Engine::AnimationClipPtr clipHide)
{
    // A null animation turns both clips off. A single empty clip skips only its own phase.
    _useAnimations = animation != nullptr;
    _animation = animation;
    _clipShow = std::move(clipShow);
    _clipHide = std::move(clipHide);
}

void HintView::Show()
{
    StartHideTimers();
}

void HintView::Show(const std::string& description)
{
    if (auto* label = _description.Get())
    {
        label->SetText(description);
    }
    StartHideTimers();
}

void HintView::Show(const std::string& description, float fontSize)
{
    if (auto* label = _description.Get())
    {
        label->SetFontSize(fontSize);
    }
    Show(description);
}

void HintView::Rotate(bool isRotated)
{
    // Only the sign is stored here. The shift changes at the next UpdateBubblePosition, so rotate
    // before Show.
    _sign = isRotated ? -1 : 1;
    const Engine::Vector3 angles{0.0f, 0.0f, isRotated ? 180.0f : 0.0f};
    for (auto* rect : {_content.Get(), _bubble.Get()})
    {
        if (rect != nullptr)
        {
            rect->SetLocalEulerAngles(angles);
        }
    }
}

void HintView::StartHideTimers()
{
    auto* animation = _animation.Get();
    if (_useAnimations && animation != nullptr && _clipShow)
    {
        animation->Play(_clipShow->Name());
    }
    UpdateBubblePosition();
    // A reused bubble may still have routines from its last Show, and the old delay would hide it
    // too early. This also cancels a wait on the hide clip.
    StopAllRoutines();
    StartRoutine(DelayedHide());
    StartRoutine(PointerDownHide());
}

Engine::Routine HintView::DelayedHide()
{
    co_yield Engine::Wait::RealSeconds{_hideDelay};
    HideInternal();
}

Engine::Routine HintView::PointerDownHide()
{
    co_yield Engine::Wait::Until(WaitForMouseDown{});
    // The flag is read after the press, so it can be switched while the bubble is up. When it is
    // off, this routine just ends and the delay does the hiding.
    if (_mouseHideEnabled)
    {
        HideInternal();
    }
}

void HintView::HideInternal()
{
    _hideRequested = true;
    Hiding.Raise();
    // Must come before AnimatedHide is started, or that routine would be stopped as well.
    StopAllRoutines();
    if (_useAnimations && _animation.Get() != nullptr && _clipHide)
    {
        StartRoutine(AnimatedHide());
        return;
    }
    DoDestroy();
}

Engine::Routine HintView::AnimatedHide()
{
    co_yield Hollin::Utils::AnimationExtensions::PlayRoutine(_animation, _clipHide);
    DoDestroy();
}

void HintView::DoDestroy()
{
    if (_destroyed)
    {
        return;
    }
    // Set before the event and Destroy, since either may disable the object and bring OnDisable
    // back here.
    _destroyed = true;
    OnBeforeDestroy.Raise();
    Engine::Object::Destroy(&GetGameObject());
}

void HintView::OnDisable()
{
    // A bubble switched off while its hide animation plays would otherwise stay, switched off, for ever.
    if (!_destroyed)
    {
        DoDestroy();
    }
}

Engine::Camera* HintView::GetCamera() const
{
    auto* scene = Engine::Runtime::Instance().ActiveScene();
    return scene != nullptr ? CameraUtility::FindCameraInScene(scene->Name()) : nullptr;
}

void HintView::UpdateBubblePosition()
{
    auto* bubble = _bubble.Get();
    if (_disableBubblePosUpdate || bubble == nullptr)
    {
        return;
    }
    auto position = bubble->LocalPosition();
    // The overflow has to be measured from x = 0. Measured from an already shifted place, the
    // bubble would seem to fit and the next call would drop the shift.
    position.x = 0.0f;
    bubble->SetLocalPosition(position);
    const float delta = CalculateAdditionalDelta();
    position.x = -(delta * static_cast<float>(_sign));
    bubble->SetLocalPosition(position);
}

float HintView::CalculateAdditionalDelta() const
{
    auto* bubble = _bubble.Get();
    if (bubble == nullptr)
    {
        return 0.0f;
    }
    const auto corners = bubble->WorldCorners();
    const auto screenWidth = static_cast<float>(Engine::Screen::Width());
    auto* camera = GetCamera();
    // Without a camera the canvas is a screen overlay: world units are pixels.
    auto viewportX = [&](const Engine::Vector3& world)
    { return camera != nullptr ? camera->WorldToViewportPoint(world).x : world.x / screenWidth; };
    const float left = viewportX(corners[0]);
    const float right = viewportX(corners[2]);
    // Only crossing the screen edge causes a shift, which then goes as far as the 5 % margin. At a
    // width of 1000, right = 1.02 gives (1.02 - 0.95) * 1000 = 70, while right = 0.97 gives 0.
    if (right > 1.0f)
    {
        return (right - 0.95f) * screenWidth;
    }
    if (left < 0.0f)
    {
        // Mirrors the right side: the left edge comes back to 5 % of the width.
        return (left - 0.05f) * screenWidth;
    }
    return 0.0f;
}
} // namespace Ui::HintManager
