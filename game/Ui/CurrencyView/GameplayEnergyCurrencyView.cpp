/*
 * Splits a change of the currency in two: OnChanged writes the signed delta to the change labels
 * and plays the matching clip, and the clip's event later starts the base view's count. The clips
 * must therefore carry an event named kChangeEvent.
 */
#include "Ui/CurrencyView/GameplayEnergyCurrencyView.h"

#include <fmt/format.h>

namespace Ui::CurrencyView
{
void GameplayEnergyCurrencyView::SetAnimation(Engine::Animation* animation, Engine::AnimationClipPtr increased,
                                              Engine::AnimationClipPtr decreased,
                                              std::vector<Engine::Text*> changeLabels)
{
    _animation = animation;
    _increased = std::move(increased);
    _decreased = std::move(decreased);
    _changeLabels.clear();
    for (auto* label : changeLabels)
    {
        _changeLabels.emplace_back(label);
    }
}

void GameplayEnergyCurrencyView::OnChanged(int delta)
{
    // Kept for the clip's event, which brings no delta of its own; a later change replaces it.
    _currentDelta = delta;
    // Only gains need an explicit sign: 5 reads "+5", while -3 already formats as "-3".
    const std::string text = delta > 0 ? fmt::format("+{}", delta) : fmt::format("{}", delta);
    for (const auto& label : _changeLabels)
    {
        if (auto* target = label.Get())
        {
            target->SetText(text);
        }
    }
    const Engine::AnimationClipPtr& clip = delta > 0 ? _increased : _decreased;
    if (delta != 0 && clip)
    {
        if (auto* animation = _animation.Get())
        {
            animation->Play(clip->Name());
        }
    }
}

void GameplayEnergyCurrencyView::OnChangeTriggeredInAnimation()
{
    CapCurrencyView::OnChanged(_currentDelta);
}

bool GameplayEnergyCurrencyView::ReceiveAnimationEvent(const Engine::AnimationEvent& event)
{
    if (event.FunctionName != kChangeEvent)
    {
        return false;
    }
    OnChangeTriggeredInAnimation();
    return true;
}
} // namespace Ui::CurrencyView
