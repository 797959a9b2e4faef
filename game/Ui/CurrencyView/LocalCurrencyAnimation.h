#pragma once

#include <memory>
#include <string>

#include "Progress/ILocalWallet.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::CurrencyView
{
// Plays a clip on every change of one in-level currency: the increase clip for a gain, the decrease clip
// otherwise.
class LocalCurrencyAnimation : public Engine::DI::Injectable<LocalCurrencyAnimation>
{
public:
    void Setup(std::string currencyId, Engine::Animation* animation, Engine::AnimationClipPtr increased,
               Engine::AnimationClipPtr decreased);
    void Construct(std::shared_ptr<Progress::ILocalWallet> wallet);

private:
    void OnChanged(int delta);

    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _increased;
    Engine::AnimationClipPtr _decreased;
    std::string _currencyId;
};
} // namespace Ui::CurrencyView
