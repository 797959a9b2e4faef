#pragma once

#include <memory>
#include <string>

#include "Core/FlyingObject/FlyingObject.h"
#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Image.h"

namespace Core::FlyingObject
{
// One flying reward icon; its picture comes from the reward icon table.
class FlyingCurrency : public Engine::DI::Injectable<FlyingCurrency, FlyingObject>
{
public:
    void Construct(std::shared_ptr<GameplayRewardsViewConfig> rewardsViewConfig)
    {
        _rewardsViewConfig = std::move(rewardsViewConfig);
    }
    void SetIconImage(Engine::Image* icon) { _icon = icon; }

    // Sets the picture of the id; an id the table cannot answer leaves the picture as it is.
    Engine::Task<> Show(std::string productId);
    void SetIcon(Engine::SpritePtr sprite);

private:
    Engine::Ref<Engine::Image> _icon;
    std::shared_ptr<GameplayRewardsViewConfig> _rewardsViewConfig;
};
} // namespace Core::FlyingObject
