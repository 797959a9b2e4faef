#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/IEconomyProduct.h"
#include "Meta/UnitMeta.h"

namespace Meta
{
using CurrencyList = std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>;

// One level of a player unit.
class PlayerUnitMeta
{
public:
    int Level = 0;
    UnitMeta Meta;

    // What one unit of this level costs in the in-level wallet. An entry that is not a currency is empty.
    [[nodiscard]] const CurrencyList& ShopPrice() const { return _shopPrice; }
    void SetShopPrice(CurrencyList price) { _shopPrice = std::move(price); }
    // What the upgrade from this level to the next costs; unit cards in it are cards of this very unit.
    [[nodiscard]] const Hollin::Economy::ProductList& UpgradePrice() const { return _upgradePrice; }
    void SetUpgradePrice(Hollin::Economy::ProductList price) { _upgradePrice = std::move(price); }

private:
    CurrencyList _shopPrice;
    Hollin::Economy::ProductList _upgradePrice;
};
} // namespace Meta
