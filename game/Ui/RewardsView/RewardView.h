#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyProduct.h"
#include "engine/Core/Component.h"

namespace Ui::RewardsView
{
// One economy product on screen: an icon or a unit's look with its amount.
class RewardView : public Engine::Component
{
public:
    [[nodiscard]] virtual bool CanShow(const Hollin::Economy::IEconomyProduct& product) const = 0;
    virtual void Show(const std::shared_ptr<const Hollin::Economy::IEconomyProduct>& product) = 0;
};
} // namespace Ui::RewardsView
