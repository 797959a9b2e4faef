#pragma once

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/WorldText.h"

#include "Core/FlyingObject/GameplayRewardsViewConfig.h"

#include <memory>
#include <vector>

#include "Meta/GameplayRewardData.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Color.h"

namespace Core::GameGrid
{
class GearView;

// The label of a gear's reward: "+amount" and the reward's icon at the visual centre of the cogs.
class GearRewardView : public Engine::DI::Injectable<GearRewardView>
{
public:
    void Construct(std::shared_ptr<FlyingObject::GameplayRewardsViewConfig> rewardsViews)
    {
        _rewardsViews = std::move(rewardsViews);
    }
    void Setup(Engine::WorldText* label, Engine::SpriteRenderer* icon, Engine::Color colorDefault,
               Engine::Color colorPlaced);

    virtual void Show(const Meta::GameplayRewardData& reward, const std::vector<GearView*>& gears);
    void SetNotPlacedColor();

    [[nodiscard]] Engine::WorldText* Label() const { return _label.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* Icon() const { return _icon.Get(); }

    // Where the label sits for these cogs.
    [[nodiscard]] static Engine::Vector3 GetTrueCenter(const std::vector<GearView*>& gears);

private:
    Engine::Ref<Engine::WorldText> _label;
    Engine::Ref<Engine::SpriteRenderer> _icon;
    Engine::Color _colorDefault = Engine::Color::White();
    Engine::Color _colorPlaced = Engine::Color::White();
    std::shared_ptr<FlyingObject::GameplayRewardsViewConfig> _rewardsViews;
};

// For a gear without a label, such as the main gear.
class EmptyGearRewardView : public GearRewardView
{
public:
    void Show(const Meta::GameplayRewardData& /*reward*/, const std::vector<GearView*>& /*gears*/) override {}
};
} // namespace Core::GameGrid
