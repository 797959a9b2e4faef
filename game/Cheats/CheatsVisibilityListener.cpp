/*
 * Drives the overlay's alpha from two sources that must not compete: the flash routine started by
 * Show and the hold timer in Update. _smoothShowRunning tells which one is in charge: Update
 * leaves the alpha to the routine until a hold begins, then stops the routine and takes over. A
 * full hold ends in Hide, which shows the tools and deactivates the overlay's object.
 */
#include "Cheats/CheatsVisibilityListener.h"

#include <algorithm>

#include "Cheats/CheatsVisibility.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Math/Mathf.h"
#include "engine/Routines/Wait.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Cheats
{
void CheatsVisibilityListener::Show()
{
    GetGameObject().SetActive(true);
    // A second press restarts the flash from full.
    StopRoutine(_smoothShow);
    _smoothShow = StartRoutine(SmoothShow());
    CheatsVisibility::SetIsShown(false);
}

void CheatsVisibilityListener::Hide()
{
    CheatsVisibility::SetIsShown(true);
    GetGameObject().SetActive(false);
}

Engine::Routine CheatsVisibilityListener::SmoothShow()
{
    _smoothShowRunning = true;
    SetAlpha(1.0f);
    co_yield Engine::Wait::Seconds{0.5f};
    float elapsed = 0.0f;
    while (elapsed < 1.0f)
    {
        // After the half second at full, the alpha falls over one second: at elapsed 0.25 it is
        // 0.75. The last step can end just above 0; Update sets it to 0 once the flag is cleared.
        SetAlpha(1.0f - std::clamp(elapsed, 0.0f, 1.0f));
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::Wait::Frame{};
    }
    _smoothShowRunning = false;
}

void CheatsVisibilityListener::Update()
{
    if (!IsHoldingTarget())
    {
        // The hold has to be continuous: letting go or leaving the rect starts it over.
        _holdTime = 0.0f;
        if (!_smoothShowRunning)
        {
            SetAlpha(0.0f);
        }
        return;
    }
    if (_smoothShowRunning)
    {
        StopRoutine(_smoothShow);
        // A stopped routine does not reach its own last line, so the flag is cleared here.
        _smoothShowRunning = false;
        SetAlpha(0.0f);
    }
    _holdTime += Engine::Time::DeltaTime();
    float half = _seconds / 2.0f;
    if (_holdTime > half)
    {
        // With 4 seconds, half is 2: a hold of 3 gives alpha 0.5, and a hold of 4 gives 1 and ends
        // in Hide.
        float alpha = Engine::Mathf::InverseLerp(half, _seconds, _holdTime);
        SetAlpha(alpha);
        if (alpha >= 1.0f)
        {
            Hide();
        }
    }
}

bool CheatsVisibilityListener::IsHoldingTarget() const
{
    const Engine::RectTransform* rect = _targetRect.Get();
    if (rect == nullptr || !Engine::Input::GetMouseButton(0))
    {
        return false;
    }
    const Engine::Canvas* canvas = rect->GetComponentInParent<Engine::Canvas>(true);
    const Engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    Engine::Vector3 pointer = Engine::Input::MousePosition();
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {pointer.x, pointer.y}, camera);
}

void CheatsVisibilityListener::SetAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(alpha);
    }
}
} // namespace Cheats
