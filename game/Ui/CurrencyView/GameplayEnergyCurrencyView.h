#pragma once

#include <string>
#include <vector>

#include "Ui/CurrencyView/CapCurrencyView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::CurrencyView
{
// A capped counter that first shows the change and plays a clip; the clip's event starts the count.
class GameplayEnergyCurrencyView : public CapCurrencyView, public Engine::IAnimationEventReceiver
{
public:
    // The name of the clips' event that starts the count.
    static constexpr const char* kChangeEvent = "OnChangeTriggeredInAnimation";

    void SetAnimation(Engine::Animation* animation, Engine::AnimationClipPtr increased,
                      Engine::AnimationClipPtr decreased, std::vector<Engine::Text*> changeLabels);

    void OnChangeTriggeredInAnimation();
    bool ReceiveAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void OnChanged(int delta) override;

private:
    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationClipPtr _increased;
    Engine::AnimationClipPtr _decreased;
    std::vector<Engine::Ref<Engine::Text>> _changeLabels;
    int _currentDelta = 0;
};
} // namespace Ui::CurrencyView
