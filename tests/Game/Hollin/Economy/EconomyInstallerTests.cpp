/*
 * Builds the economy inside a DI container and runs one collection and one purchase through the
 * resolved service. The tables come from EconomyTestWorld, while the wallet, units and talents
 * progress services sit on in-memory repositories that record each save. Those services are bound
 * before EconomyInstaller runs, and the balances and save counts at the end show that each product
 * reached the right one.
 */
#include "Hollin/Economy/EconomyInstaller.h"
#include "Meta/CurrencyConfig.h"

#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Support/Game/EconomyTestWorld.h"
#include "engine/DI/Container.h"
#include "engine/Random/Random.h"

namespace
{
using namespace Hollin::Economy;

// The progress services bound as the progress install binds them, then the economy installer over them.
TEST(EconomyInstallerTests, TheEconomyRoutesThroughEveryManagerBoundBeforeIt)
{
    Testing::EconomyTestWorld tables;
    auto container = std::make_shared<Engine::DI::Container>();
    container->Bind<Meta::CurrencyConfig>().As<Meta::ICurrencyConfig>().FromInstance(tables.Currencies);
    container->Bind<Meta::UnitsMeta>().FromInstance(tables.Units);
    container->Bind<Meta::TalentsMeta>().FromInstance(tables.Talents);
    auto wallet = std::make_shared<Testing::MemoryRepository<Progress::SavedCurrency>>();
    auto units = std::make_shared<Testing::MemoryRepository<Progress::SavedUnit>>();
    auto talents = std::make_shared<Testing::MemoryRepository<Progress::SavedTalent>>();
    // The repository is converted to a pointer to its interface first, so the argument has the
    // type IRepository and not MemoryRepository.
    container->BindInterfacesTo<Progress::Wallet>()
        .WithArguments(std::shared_ptr<Hollin::DataSaving::IRepository<Progress::SavedCurrency>>(wallet))
        .NonLazy();
    container->BindInterfacesTo<Progress::UnitsProgress>()
        .WithArguments(std::shared_ptr<Hollin::DataSaving::IRepository<Progress::SavedUnit>>(units))
        .NonLazy();
    container->BindInterfacesTo<Progress::TalentsProgress>()
        .WithArguments(std::shared_ptr<Hollin::DataSaving::IRepository<Progress::SavedTalent>>(talents))
        .NonLazy();

    EconomyInstaller().InstallBindings(*container);
    auto economy = container->Resolve<EconomyService>();
    ASSERT_NE(economy, nullptr);
    // A product manager added to or dropped from the installer changes this count.
    EXPECT_EQ(container->ResolveAll<IProductManager>().size(), 4u);

    // A fixed seed makes the draw of random cards the same on every run.
    Engine::Random::InitState(3);
    auto collect = economy->Collect({std::make_shared<EconomyCurrency>("hard", 5), std::make_shared<RandUnitCards>(3)},
                                    "win", nullptr, true, ResourceAddMode::Default);
    // The result is read without stepping any frames, so the collection has to finish within the
    // call.
    ASSERT_TRUE(collect.Result()->Success());
    auto buy = economy->BuyProductAsync({std::make_shared<EconomyCurrency>("hard", 15)},
                                        {std::make_shared<TalentUpgrade>("base-hp")}, ProductSource("talent", "menu"),
                                        ResourceAddMode::Default);
    ASSERT_TRUE(buy.Result()->Success());

    // The balance starts at 10: the collection adds 5 and the purchase takes 15, which leaves 0.
    EXPECT_EQ(container->Resolve<Progress::IWallet>()->GetCurrency("hard")->Amount(), 0);
    EXPECT_EQ(container->Resolve<Progress::ITalentsProgress>()->GetTalent("base-hp").Data->Level(), 1);
    // Both transactions change the wallet, so it is saved twice. Only the collection touches units
    // and only the purchase touches talents, hence one save each.
    EXPECT_EQ(wallet->Saves.size(), 2u);
    EXPECT_EQ(units->Saves.size(), 1u);
    EXPECT_EQ(talents->Saves.size(), 1u);
}
} // namespace
