/*
 * Covers the currency wallet on two levels: the wallet as a whole, built from saved records plus a
 * configuration, and a single currency that applies its minimum and caps to each addition. The
 * wallet tests feed JSON through an in-memory repository and look at what the wallet offers and
 * what it saves. The cap rules run as a table of cases, each with a starting amount, one addition
 * and the expected outcome. The last tests cover refused additions, spending and the merging of
 * product lists.
 */
#include "Progress/Wallet.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/UnitCards.h"
#include "Meta/CurrencyConfig.h"
#include "Progress/GameCurrency.h"
#include "Support/Game/MemoryRepository.h"
#include "Support/RuntimeFixture.h"

namespace
{
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ProductList;
using Hollin::Economy::ResourceAddMode;
using Progress::SavedCurrency;
using Store = Testing::MemoryRepository<SavedCurrency>;

// The default amount follows from the position in the list: the first id gets 100, the second 10,
// the third 1, and integer division leaves 0 from the fourth on. Tests rely on this, so reordering
// the ids changes the expected amounts.
std::shared_ptr<Meta::CurrencyConfig> Config(std::vector<std::string> ids)
{
    std::vector<Meta::CurrencyMeta> metas;
    int defaultAmount = 100;
    for (const auto& id : ids)
    {
        metas.emplace_back(id, defaultAmount, Meta::RestorationData{}, std::vector<Meta::CapSettings>{}, 0);
        defaultAmount /= 10;
    }
    return std::make_shared<Meta::CurrencyConfig>(std::move(metas));
}

class WalletTests : public Testing::RuntimeFixture
{
};

TEST_F(WalletTests, ANewPlayerGetsEveryConfiguredCurrencyAtItsDefaultWrittenWithTheFirstSave)
{
    auto store = std::make_shared<Store>();
    Progress::Wallet wallet(store, Config({"soft", "hard"}));

    ASSERT_EQ(wallet.GetAll().size(), 2u);
    EXPECT_EQ(wallet.GetCurrency("soft")->Amount(), 100);
    EXPECT_EQ(wallet.GetCurrency("hard")->Amount(), 10);
    // Building the wallet fills in the defaults in memory only; the write has to come from Save.
    EXPECT_TRUE(store->Saves.empty());

    wallet.Save();
    ASSERT_EQ(store->Saves.size(), 1u);
    EXPECT_EQ(store->Saves[0],
              "{\n  \"Data\": [\n    {\n      \"id\": \"soft\",\n      \"amount\": 100\n    },\n    {\n"
              "      \"id\": \"hard\",\n      \"amount\": 10\n    }\n  ]\n}");
}

TEST_F(WalletTests, SavedRecordsKeepTheirOrderAndUnconfiguredOnesSurviveUnoffered)
{
    auto store = Store::Read(R"({"Data": [{"id": "gems", "amount": 7}, {"id": "hard", "amount": 3, "extra": 1}]})");
    Progress::Wallet wallet(store, Config({"soft", "hard"}));

    // "gems" has a saved record but no configuration, so it is left out of the offered list.
    // "hard" comes first because it was saved, and "soft" follows because it was added from the
    // configuration.
    ASSERT_EQ(wallet.GetAll().size(), 2u);
    EXPECT_EQ(wallet.GetAll()[0]->Id(), "hard");
    EXPECT_EQ(wallet.GetAll()[0]->Amount(), 3);
    // Configured later: offered to an existing player at its default.
    EXPECT_EQ(wallet.GetAll()[1]->Id(), "soft");
    EXPECT_EQ(wallet.GetAll()[1]->Amount(), 100);

    wallet.Save();
    // Reading the written text back shows what a later launch would load: the two saved records
    // plus the added "soft". "gems" is still first with its 7, so a currency dropped from the
    // configuration does not lose the player's balance.
    auto reread = Store::Read(store->Saves[0]);
    ASSERT_EQ(reread->GetAll().size(), 3u);
    EXPECT_EQ(reread->GetAll()[0]->Id(), "gems");
    EXPECT_EQ(reread->GetAll()[0]->Amount(), 7);
}

TEST_F(WalletTests, AnUnknownCurrencyIsLoggedAndThrown)
{
    Progress::Wallet wallet(std::make_shared<Store>(), Config({"soft"}));

    EXPECT_THROW((void)wallet.GetCurrency("gems"), std::out_of_range);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Failed To Find Currency With Id: gems"));
}

TEST_F(WalletTests, ARecordWithoutAnAmountReadsAsZero)
{
    auto store = Store::Read(R"({"Data": [{"id": "soft"}]})");
    Progress::Wallet wallet(store, Config({"soft"}));

    // The default of 100 is for a currency with no record at all. Here the record exists and lacks
    // only its amount, so it counts as 0.
    EXPECT_EQ(wallet.GetCurrency("soft")->Amount(), 0);
}

// One row of the cap table: the currency starts at Start, receives Add under Mode, and must end at
// Amount.
struct CapCase
{
    // Becomes the last part of the test's name, so it has to be unique in the suite and hold only
    // letters, digits and underscores.
    const char* Name;
    std::vector<Meta::CapSettings> Caps;
    int Start;
    int Add;
    ResourceAddMode Mode;
    bool Accepted;
    int Amount;
    // The deltas the event must report, in order. An empty list means no event at all, while {0}
    // means an event was raised although the amount stayed the same.
    std::vector<int> Changes;
};

class GameCurrencyCapTests : public ::testing::TestWithParam<CapCase>
{
};

TEST_P(GameCurrencyCapTests, AddGoesThroughTheMinimumAndTheCaps)
{
    const auto& param = GetParam();
    auto record = std::make_shared<SavedCurrency>("soft", param.Start);
    Progress::GameCurrency currency(record, Meta::CurrencyMeta("soft", 0, {}, param.Caps, 0));
    std::vector<int> changes;
    currency.Changed().Add([&](int delta) { changes.push_back(delta); });

    // CanAdd has to be asked before Add, because Add changes the amount that the answer depends
    // on. Both must give the same answer.
    EXPECT_EQ(currency.CanAdd(param.Add, param.Mode), param.Accepted);
    EXPECT_EQ(currency.Add(param.Add, false, param.Mode), param.Accepted);
    // Read from the record rather than the currency, to show that Add changes the very object it
    // was handed.
    EXPECT_EQ(record->Amount(), param.Amount);
    EXPECT_EQ(changes, param.Changes);
}

using Meta::CapSettings;
using Meta::CurrencyCap;

// A soft cap holds back gains only. 900 + 200 is cut to 1000, a change of 100; at 1100 a gain of
// 50 is accepted but changes nothing, while a spend of 50 gives 1050. Force passes the soft cap
// but not the hard one. The hard cap applies even to a fall: 600 - 10 = 590 is lowered to 500, so
// the event reports -100. With both caps, 200 + 400 stops at the soft 300, though the hard 500 is
// listed first. A result below the minimum is refused whole, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Wallet, GameCurrencyCapTests,
    ::testing::Values(CapCase{"NoCaps", {}, 5, 10, ResourceAddMode::Default, true, 15, {10}},
                      CapCase{"SoftCapStopsAGain",
                              {CapSettings(CurrencyCap::Soft, 1000)},
                              900,
                              200,
                              ResourceAddMode::Default,
                              true,
                              1000,
                              {100}},
                      CapCase{"AboveTheSoftCapAGainIsSwallowed",
                              {CapSettings(CurrencyCap::Soft, 1000)},
                              1100,
                              50,
                              ResourceAddMode::Default,
                              true,
                              1100,
                              {0}},
                      CapCase{"ForcePassesTheSoftCap",
                              {CapSettings(CurrencyCap::Soft, 1000)},
                              1100,
                              50,
                              ResourceAddMode::Force,
                              true,
                              1150,
                              {50}},
                      CapCase{"SpendingAboveTheSoftCapIsNotHeld",
                              {CapSettings(CurrencyCap::Soft, 1000)},
                              1100,
                              -50,
                              ResourceAddMode::Default,
                              true,
                              1050,
                              {-50}},
                      CapCase{"HardCapLowersEvenAFall",
                              {CapSettings(CurrencyCap::Hard, 500)},
                              600,
                              -10,
                              ResourceAddMode::Default,
                              true,
                              500,
                              {-100}},
                      CapCase{"ForceDoesNotPassTheHardCap",
                              {CapSettings(CurrencyCap::Hard, 500)},
                              400,
                              200,
                              ResourceAddMode::Force,
                              true,
                              500,
                              {100}},
                      CapCase{"SmallestCapFirst",
                              {CapSettings(CurrencyCap::Hard, 500), CapSettings(CurrencyCap::Soft, 300)},
                              200,
                              400,
                              ResourceAddMode::Default,
                              true,
                              300,
                              {100}},
                      CapCase{"BelowTheMinimumIsRefused", {}, 10, -11, ResourceAddMode::Default, false, 10, {}},
                      CapCase{"DownToTheMinimum", {}, 10, -10, ResourceAddMode::Default, true, 0, {-10}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WalletTests, SilentAmountsChangeWithoutAnEvent)
{
    auto record = std::make_shared<SavedCurrency>("soft", 10);
    Progress::GameCurrency currency(record, Meta::CurrencyMeta("soft", 0, {}, {}, 0));
    int events = 0;
    currency.Changed().Add([&](int) { ++events; });

    EXPECT_TRUE(currency.Add(5, true, ResourceAddMode::Default));
    EXPECT_EQ(currency.Amount(), 15);
    EXPECT_EQ(events, 0);

    // Unlike Add, SetAmount does not refuse a value below the minimum, and it raises the event.
    currency.SetAmount(-3);
    EXPECT_EQ(currency.Amount(), -3);
    EXPECT_EQ(events, 1);
}

TEST_F(WalletTests, ARefusedAdditionIsAnsweredAsAFailure)
{
    auto store = std::make_shared<Store>();
    Progress::Wallet wallet(store, Config({"soft"}));

    // The default is 100, so adding -101 would end at -1, below the minimum. The answer is a
    // failed result rather than an exception, and the balance stays as it was.
    auto refused = wallet.AddAsync(std::make_shared<EconomyCurrency>("soft", -101), ResourceAddMode::Default);
    EXPECT_FALSE(refused.Result()->Success());
    EXPECT_EQ(wallet.GetCurrency("soft")->Amount(), 100);

    auto tooMuch = wallet.SpendAsync(std::make_shared<EconomyCurrency>("soft", 101));
    EXPECT_FALSE(tooMuch.Result()->Success());
    EXPECT_FALSE(wallet.CanSpend(std::make_shared<EconomyCurrency>("soft", 101)));
    EXPECT_TRUE(wallet.CanSpend(std::make_shared<EconomyCurrency>("soft", 100)));
    // A product that is not a currency cannot be spent, even when its id matches one the wallet
    // holds.
    EXPECT_FALSE(wallet.CanSpend(std::make_shared<Hollin::Economy::UnitCards>("soft", 1)));
}

TEST_F(WalletTests, MergingSumsEachCurrencyBehindTheOtherProducts)
{
    Progress::Wallet wallet(std::make_shared<Store>(), Config({"soft", "hard"}));
    auto cards = std::make_shared<Hollin::Economy::UnitCards>("archer", 2);
    // The two "soft" entries stand apart and differ in their silent flag, so the merge has to
    // collect across the list and settle on one flag.
    ProductList source{std::make_shared<EconomyCurrency>("soft", 5), cards,
                       std::make_shared<EconomyCurrency>("hard", 1),
                       std::make_shared<EconomyCurrency>("soft", 3, true)};

    auto merged = wallet.TryMerge(source);

    ASSERT_EQ(merged.size(), 3u);
    // Products that are not currencies move to the front as the same objects. The currencies
    // follow in the order they first appear: "soft" with 5 + 3 = 8, then "hard". One silent entry
    // is enough to make the sum silent.
    EXPECT_EQ(merged[0], cards);
    auto soft = std::dynamic_pointer_cast<EconomyCurrency>(merged[1]);
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->Id(), "soft");
    EXPECT_EQ(soft->Amount(), 8);
    EXPECT_TRUE(soft->Silent());
    EXPECT_EQ(merged[2]->Id(), "hard");
    EXPECT_EQ(source.size(), 4u);

    EXPECT_EQ(wallet.TryMerge(ProductList{cards}), ProductList{cards});
}
} // namespace
