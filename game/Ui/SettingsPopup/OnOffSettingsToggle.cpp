/*
 * Draws the switch by setting the sprites at once and moving the handle, either straight to its
 * place or over several frames. For a gradual change UpdateContent starts Slide, which asks
 * SlideDuration for its length and moves the handle a step per frame.
 */
#include "Ui/SettingsPopup/OnOffSettingsToggle.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace Ui::SettingsPopup
{
void OnOffSettingsToggle::SetLook(StateComponents on, StateComponents off, Engine::Image* handleImage,
                                  Engine::Image* handleBg, Engine::RectTransform* handle)
{
    _on = std::move(on);
    _off = std::move(off);
    _handleImage = handleImage;
    _handleBg = handleBg;
    _handle = handle;
}

void OnOffSettingsToggle::UpdateContent(bool force)
{
    // Two slides would both write the handle's x, so the old one ends before a new state is drawn.
    StopRoutine(_switchCor);
    _switchCor.Reset();
    const StateComponents& state = IsEnabled ? _on : _off;
    if (force)
    {
        ApplySprites(state);
        SetHandleX(state._xPos);
        return;
    }
    _switchCor = StartRoutine(Slide(state));
}

float OnOffSettingsToggle::SlideDuration(float target) const
{
    auto* handle = _handle.Get();
    if (handle == nullptr || target == 0.0f)
    {
        return 0.0f;
    }
    // 0 at the target, 1 at the other end of the travel.
    const float remaining = (handle->AnchoredPosition().x - target) / (-target - target);
    // For target 50, a handle at -50 gives 1 and the full 0.1 s; one turned back at 0 gives 0.5
    // and 0.05 s, so the speed stays the same.
    return StateComponents::TotalTime * std::clamp(remaining, 0.0f, 1.0f);
}

Engine::Routine OnOffSettingsToggle::Slide(StateComponents state)
{
    const float target = state._xPos;
    const float duration = SlideDuration(target);
    ApplySprites(state);
    auto* handle = _handle.Get();
    if (handle == nullptr)
    {
        co_return;
    }
    const float start = handle->AnchoredPosition().x;
    float elapsed = 0.0f;
    while (elapsed < duration)
    {
        elapsed += Engine::Time::DeltaTime();
        const float x = start + (target - start) * elapsed / duration;
        // The last frame can overshoot: at 0.12 s of 0.1 s, going from -50 to 50, x comes to 70
        // and is held at 50.
        SetHandleX(target > start ? std::min(x, target) : std::max(x, target));
        co_yield Engine::Wait::Frame{};
    }
}

void OnOffSettingsToggle::ApplySprites(const StateComponents& state)
{
    if (auto* image = _handleImage.Get())
    {
        image->SetSprite(state._handleSprite);
    }
    if (auto* background = _handleBg.Get())
    {
        background->SetSprite(state._bgSprite);
    }
}

void OnOffSettingsToggle::SetHandleX(float x)
{
    if (auto* handle = _handle.Get())
    {
        auto position = handle->AnchoredPosition();
        position.x = x;
        handle->SetAnchoredPosition(position);
    }
}
} // namespace Ui::SettingsPopup
