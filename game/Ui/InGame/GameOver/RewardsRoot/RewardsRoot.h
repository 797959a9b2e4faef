#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::InGame
{
class RewardsLayout;

// Lays a product list out in rows: one kind of product per row run, unit cards and other items before currencies.
class RewardsRoot : public Engine::DI::Injectable<RewardsRoot>
{
public:
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                   std::shared_ptr<Ui::Configs::RewardViewsConfig> views)
    {
        _spawner = std::move(spawner);
        _views = std::move(views);
    }
    // rowTemplate: one row, whose root carries a RewardsLayout.
    void Setup(Engine::Transform* root, std::shared_ptr<const Engine::ObjectTemplate> rowTemplate)
    {
        _root = root;
        _horizontalLayoutPrefab = std::move(rowTemplate);
    }

    // Replaces the rows with the products at mlp times their amounts.
    void Show(const Hollin::Economy::ProductList& rewards, int mlp);

    [[nodiscard]] Engine::Transform* Root() const { return _root.Get(); }

private:
    RewardsLayout& MakeRow(Engine::Transform& root);

    Engine::Ref<Engine::Transform> _root;
    std::shared_ptr<const Engine::ObjectTemplate> _horizontalLayoutPrefab;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
    std::shared_ptr<Ui::Configs::RewardViewsConfig> _views;
};
} // namespace Ui::InGame
