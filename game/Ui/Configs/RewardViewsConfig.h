#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Ui/Configs/RewardViewPrefab.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::Configs
{
// The reward item templates, full size and small, each list in priority order; loaded under "RewardViewsConfig".
class RewardViewsConfig
{
public:
    static constexpr const char* kAssetKey = "RewardViewsConfig";

    RewardViewsConfig() = default;
    RewardViewsConfig(std::vector<RewardViewPrefab> views, std::vector<RewardViewPrefab> viewsMini)
        : _views(std::move(views)), _viewsMini(std::move(viewsMini))
    {
    }

    // The first full-size template that accepts the product; false (view untouched) when none does.
    [[nodiscard]] bool TryGetPrefab(const Hollin::Economy::IEconomyProduct& product,
                                    std::shared_ptr<const Engine::ObjectTemplate>& view) const
    {
        return Find(_views, product, view);
    }
    // The same over the small templates.
    [[nodiscard]] bool TryGetPrefabMini(const Hollin::Economy::IEconomyProduct& product,
                                        std::shared_ptr<const Engine::ObjectTemplate>& view) const
    {
        return Find(_viewsMini, product, view);
    }

private:
    [[nodiscard]] static bool Find(const std::vector<RewardViewPrefab>& views,
                                   const Hollin::Economy::IEconomyProduct& product,
                                   std::shared_ptr<const Engine::ObjectTemplate>& view)
    {
        for (const auto& candidate : views)
        {
            if (candidate.CanShow && candidate.CanShow(product))
            {
                view = candidate.Template;
                return true;
            }
        }
        return false;
    }

    std::vector<RewardViewPrefab> _views;
    std::vector<RewardViewPrefab> _viewsMini;
};
} // namespace Ui::Configs
