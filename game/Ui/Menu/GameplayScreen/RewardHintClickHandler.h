#pragma once

#include "Hollin/Economy/IEconomyProduct.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Events/Event.h"
#include "engine/Ui/Button.h"

namespace Ui::Menu
{
// A reward button that asks for a bubble with its rewards next to itself.
class RewardHintClickHandler : public Engine::Component
{
public:
    // Raised with the button's transform and the rewards; the menu opens the level rewards bubble from it.
    Engine::Event<Engine::Transform&, const Hollin::Economy::ProductList&> HintEvent;

    void SetButton(Engine::Button* button) { _button = button; }
    void SetRewards(Hollin::Economy::ProductList rewards) { _rewards = std::move(rewards); }
    [[nodiscard]] const Hollin::Economy::ProductList& Rewards() const { return _rewards; }
    void OnClickShowHint();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> _button;
    Hollin::Economy::ProductList _rewards;
};
} // namespace Ui::Menu
