/*
 * Subscribes to one currency of the injected wallet and plays a clip whenever it changes. Setup
 * must run before Construct, which looks the currency up by the id stored there.
 */
#include "Ui/CurrencyView/LocalCurrencyAnimation.h"

namespace Ui::CurrencyView
{
void LocalCurrencyAnimation::Setup(std::string currencyId, Engine::Animation* animation,
                                   Engine::AnimationClipPtr increased, Engine::AnimationClipPtr decreased)
{
    _currencyId = std::move(currencyId);
    _animation = animation;
    _increased = std::move(increased);
    _decreased = std::move(decreased);
}

void LocalCurrencyAnimation::Construct(std::shared_ptr<Progress::ILocalWallet> wallet)
{
    wallet->GetCurrency(_currencyId)->Changed().Add(this, &LocalCurrencyAnimation::OnChanged);
}

void LocalCurrencyAnimation::OnChanged(int delta)
{
    const Engine::AnimationClipPtr& clip = delta > 0 ? _increased : _decreased;
    auto* animation = _animation.Get();
    // Without a clip for this direction, or without the animation, the change passes unseen.
    if (clip && animation)
    {
        animation->Play(clip->Name());
    }
}
} // namespace Ui::CurrencyView
