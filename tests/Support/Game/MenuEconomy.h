#pragma once

#include <memory>

#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/TalentsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/MemoryRepository.h"
#include "Ui/Menu/TalentsScreen/TalentIconsConfig.h"
#include "engine/DI/Container.h"

namespace Testing
{
// What the menu's screens read and buy through: a wallet and the units progress over memory stores, and the
// economy over them; the talent table and an empty talent icon table.
inline void BindMenuEconomy(Engine::DI::Container& container, std::shared_ptr<Meta::CurrencyConfig> currencies,
                            std::shared_ptr<Meta::TalentsMeta> talents)
{
    container.Bind<Meta::TalentsMeta>().FromInstance(std::move(talents));
    container.Bind<Ui::Menu::TalentIconsConfig>().FromInstance(std::make_shared<Ui::Menu::TalentIconsConfig>());
    // The level flow fixture may have bound its economy already; that one serves the menu too.
    if (container.HasBinding<Hollin::Economy::EconomyService>())
    {
        return;
    }
    auto wallet = std::make_shared<Progress::Wallet>(std::make_shared<MemoryRepository<Progress::SavedCurrency>>(),
                                                     std::move(currencies));
    auto units = std::make_shared<Progress::UnitsProgress>(std::make_shared<MemoryRepository<Progress::SavedUnit>>(),
                                                           container.Resolve<Meta::UnitsMeta>());
    auto products = std::make_shared<Hollin::Economy::ProductsService>(
        Hollin::Economy::ProductManagerList{wallet, units,
                                            std::make_shared<Hollin::Economy::AnalyticsOnlyProductManager>()},
        Hollin::Economy::ProductUnpackerList{units}, Hollin::Economy::ProductMergerList{wallet, units},
        std::make_shared<Hollin::Economy::ResourceSorter>());
    container.Bind<Progress::IWallet>().FromInstance(std::static_pointer_cast<Progress::IWallet>(wallet));
    container.Bind<Progress::IUnitsProgress>().FromInstance(std::static_pointer_cast<Progress::IUnitsProgress>(units));
    container.Bind<Hollin::Economy::EconomyService>().FromInstance(
        std::make_shared<Hollin::Economy::EconomyService>(products));
}
} // namespace Testing
