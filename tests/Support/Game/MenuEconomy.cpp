/*
 * Binds the talent table, an empty talent icon table and, unless the container has an economy
 * already, a wallet, units progress and economy taken from one new test world. In that second case
 * Meta::UnitsMeta must be bound beforehand, because it is resolved here.
 */
#include "Support/Game/MenuEconomy.h"

#include "Meta/CurrencyConfig.h"
#include "Meta/TalentsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/EconomyTestWorld.h"
#include "Ui/Menu/TalentsScreen/TalentIconsConfig.h"
#include "engine/DI/Container.h"

namespace Testing
{
void BindMenuEconomy(Engine::DI::Container& container, std::shared_ptr<Meta::CurrencyConfig> currencies,
                     std::shared_ptr<Meta::TalentsMeta> talents)
{
    container.Bind<Meta::TalentsMeta>().FromInstance(std::move(talents));
    container.Bind<Ui::Menu::TalentIconsConfig>().FromInstance(std::make_shared<Ui::Menu::TalentIconsConfig>());
    // The level flow fixture may have bound its economy already; that one serves the menu too.
    if (container.HasBinding<Hollin::Economy::EconomyService>())
    {
        // On this path currencies goes unused, and the wallet and units progress have to come from
        // whoever bound the economy.
        return;
    }
    EconomyTestWorld world(std::move(currencies), container.Resolve<Meta::UnitsMeta>(), nullptr, nullptr);
    container.Bind<Progress::IWallet>().FromInstance(std::static_pointer_cast<Progress::IWallet>(world.Wallet));
    container.Bind<Progress::IUnitsProgress>().FromInstance(
        std::static_pointer_cast<Progress::IUnitsProgress>(world.UnitsProgress));
    container.Bind<Hollin::Economy::EconomyService>().FromInstance(world.Economy);
}
} // namespace Testing
