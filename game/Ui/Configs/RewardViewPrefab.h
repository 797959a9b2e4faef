#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::Configs
{
// A reward view template with the product test of the view class on its root, so the table can choose a template
// without instantiating one.
struct RewardViewPrefab
{
    std::shared_ptr<const Engine::ObjectTemplate> Template;
    std::function<bool(const Hollin::Economy::IEconomyProduct&)> CanShow;

    // A template whose root carries a TView (a GenericRewardView of one product class).
    template <class TView> [[nodiscard]] static RewardViewPrefab Of(std::shared_ptr<const Engine::ObjectTemplate> view)
    {
        return RewardViewPrefab{std::move(view), [](const Hollin::Economy::IEconomyProduct& product)
                                { return TView::Accepts(product); }};
    }
};
} // namespace Ui::Configs
