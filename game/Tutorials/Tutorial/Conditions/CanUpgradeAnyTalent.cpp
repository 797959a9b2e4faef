/*
 * Adds up the levels of the talents, takes that sum as an index into the price table, and asks the
 * economy whether the price can be paid.
 */
#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyTalent.h"

#include <algorithm>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"

namespace Tutorials::Tutorial
{
bool CanUpgradeAnyTalent::IsPassed() const
{
    const auto& prices = _stats->TalentUpgradePrice();
    if (prices.empty())
    {
        // A table without prices cannot be indexed; no upgrade can be offered.
        return false;
    }
    int bought = 0;
    for (const auto& talent : _talents->GetAll())
    {
        bought += talent.Data->Level();
    }
    // Upgrades beyond the table keep the last price: with 5 prices, 0 bought reads index 0, 3
    // reads index 3 and 7 reads index 4.
    int index = std::clamp(bought, 0, static_cast<int>(prices.size()) - 1);
    auto price = std::make_shared<Hollin::Economy::EconomyCurrency>(std::string(Hollin::Economy::CurrencyId::Hard),
                                                                    prices[static_cast<size_t>(index)], false);
    return Hollin::Economy::EconomyServiceExtensions::CanSpend(*_economy, price);
}
} // namespace Tutorials::Tutorial
