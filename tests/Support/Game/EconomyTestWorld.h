#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/EconomyService.h"
#include "Progress/TalentsProgress.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/MemoryRepository.h"
#include "Support/Game/ScriptedVideoManager.h"

namespace Meta
{
class CurrencyConfig;
class TalentsMeta;
class UnitsMeta;
} // namespace Meta

namespace Hollin::Economy
{
class ProductsService;
}

namespace Testing
{
// The saved progress managers over memory repositories, wired into a products service and an economy service
// in the order the game binds them. Built without tables: currencies "soft" (100, soft cap 1000) and "hard" (10,
// no cap); units "archer" and "knight" unlocked by the table, "mage" locked; talents "base-hp" (Percent) and
// "start-money" (Value). Built over given tables, talents are optional (no talent progress joins without them).
struct EconomyTestWorld
{
    explicit EconomyTestWorld(bool withVideoManager = false);
    // A scripted video manager joins the products' managers when one is given.
    EconomyTestWorld(std::shared_ptr<Meta::CurrencyConfig> currencies, std::shared_ptr<Meta::UnitsMeta> units,
                     std::shared_ptr<Meta::TalentsMeta> talents, std::shared_ptr<ScriptedVideoManager> videos);

    [[nodiscard]] int Amount(const std::string& id) const { return Wallet->GetCurrency(id)->Amount(); }
    [[nodiscard]] size_t SaveCount() const
    {
        return WalletRecords->Saves.size() + UnitRecords->Saves.size() + TalentRecords->Saves.size();
    }

    std::shared_ptr<Meta::CurrencyConfig> Currencies;
    std::shared_ptr<Meta::UnitsMeta> Units;
    std::shared_ptr<Meta::TalentsMeta> Talents;
    std::shared_ptr<MemoryRepository<Progress::SavedCurrency>> WalletRecords =
        std::make_shared<MemoryRepository<Progress::SavedCurrency>>();
    std::shared_ptr<MemoryRepository<Progress::SavedUnit>> UnitRecords =
        std::make_shared<MemoryRepository<Progress::SavedUnit>>();
    std::shared_ptr<MemoryRepository<Progress::SavedTalent>> TalentRecords =
        std::make_shared<MemoryRepository<Progress::SavedTalent>>();
    std::shared_ptr<Progress::Wallet> Wallet;
    std::shared_ptr<Progress::UnitsProgress> UnitsProgress;
    std::shared_ptr<Progress::TalentsProgress> TalentsProgress;
    std::shared_ptr<ScriptedVideoManager> Videos;
    std::shared_ptr<Hollin::Economy::ProductsService> Products;
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;

private:
    void Wire();
};
} // namespace Testing
