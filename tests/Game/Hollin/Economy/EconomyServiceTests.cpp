/*
 * Runs EconomyService over an in-memory EconomyTestWorld and checks what purchases and collections
 * do to balances, saves, events and returned transactions. A purchase first checks that the price
 * can be paid and the goods can be added, and a failure there leaves everything as it was; saves
 * are done by the time TransactionEnded is raised. EconomyServiceTests records that order, and
 * FailingPurchaseTests runs a table of refusals through it. VideoPurchaseTests uses a world with
 * videos that are finished by hand, which leaves a purchase waiting halfway.
 */
#include "Hollin/Economy/EconomyService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "Hollin/Economy/CompletedTransaction.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Economy/FailedTransaction.h"
#include "Hollin/Economy/GridCellsProduct.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Economy/UnitUpgrade.h"
#include "Support/Game/EconomyTestWorld.h"
#include "Support/RuntimeFixture.h"
#include "engine/Random/Random.h"

namespace
{
using namespace Hollin::Economy;
using Engine::LogLevel;

ProductPtr Soft(int amount, bool silent = false)
{
    return std::make_shared<EconomyCurrency>("soft", amount, silent);
}
ProductPtr Hard(int amount)
{
    return std::make_shared<EconomyCurrency>("hard", amount);
}
ProductPtr Cards(const std::string& unit, int amount)
{
    return std::make_shared<UnitCards>(unit, amount);
}

ProductSource Shop()
{
    return ProductSource("buy", "shop");
}

class EconomyServiceTests : public Testing::RuntimeFixture
{
protected:
    // The fixed seed makes random draws repeat. World is a member, so it already exists when
    // Record subscribes to its events.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Engine::Random::InitState(7);
        Record();
    }

    // Every event and every save, in the order they happen.
    void Record()
    {
        auto& economy = *World.Economy;
        economy.StartingTransaction.Add([this](const StartTransactionPayload&) { Events.push_back("start"); });
        economy.Purchased.Add([this](const std::shared_ptr<CompletedTransaction>&) { Events.push_back("purchased"); });
        economy.Collected.Add([this](const TransactionPayload&) { Events.push_back("collected"); });
        economy.TransactionEnded.Add(
            [this](const TransactionPtr&)
            {
                // The count is taken inside the event, because a count read after the call could
                // not tell whether the saves came before or after the end. "saves 2" means that
                // two repositories were saved by then.
                Events.push_back("saves " + std::to_string(World.SaveCount()));
                Events.push_back("ended");
            });
    }

    // With no video to wait for, a purchase must finish within the call, so no frames are stepped.
    // A purchase that has to wait cannot go through this helper.
    TransactionPtr Buy(ProductList toSpend, ProductList toReceive, ResourceAddMode mode = ResourceAddMode::Default)
    {
        auto task = World.Economy->BuyProductAsync(std::move(toSpend), std::move(toReceive), Shop(), mode);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // The placement is "win" and the true asks for analytics, which the Collected payload carries
    // on as SendAnalytics.
    TransactionPtr Collect(ProductList toReceive, ResourceAddMode mode = ResourceAddMode::Default)
    {
        auto task = World.Economy->Collect(std::move(toReceive), "win", nullptr, true, mode);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Starts with 100 soft, 10 hard and no archer cards; the expected amounts in the tests are
    // counted from there.
    Testing::EconomyTestWorld World;
    std::vector<std::string> Events;
};

TEST_F(EconomyServiceTests, PurchaseSpendsAddsAndSavesBeforeItEnds)
{
    auto transaction = Buy({Soft(30)}, {Cards("archer", 2), Hard(5)});

    ASSERT_TRUE(transaction->Success());
    EXPECT_EQ(transaction->Message(), "Ok");
    // 100 soft minus the price of 30 leaves 70, and 10 hard plus 5 gives 15.
    EXPECT_EQ(World.Amount("soft"), 70);
    EXPECT_EQ(World.Amount("hard"), 15);
    EXPECT_EQ(World.UnitsProgress->GetUnit("archer")->Cards(), 2);
    // The two saves are the wallet and the units; talents took no part and are not saved.
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "purchased", "saves 2", "ended"}));
    // The wallet was changed by the spend and by the add, and is saved once.
    EXPECT_EQ(World.WalletRecords->Saves.size(), 1u);
    EXPECT_EQ(World.UnitRecords->Saves.size(), 1u);
    EXPECT_TRUE(World.TalentRecords->Saves.empty());
    // The saved text holds both currencies in their final state, so the single save came after the
    // spend and the add.
    EXPECT_EQ(World.WalletRecords->Saves[0], "{\n"
                                             "  \"Data\": [\n"
                                             "    {\n"
                                             "      \"id\": \"soft\",\n"
                                             "      \"amount\": 70\n"
                                             "    },\n"
                                             "    {\n"
                                             "      \"id\": \"hard\",\n"
                                             "      \"amount\": 15\n"
                                             "    }\n"
                                             "  ]\n"
                                             "}");
    EXPECT_EQ(Log->Count(LogLevel::Error), 0u);
}

TEST_F(EconomyServiceTests, SpentListsEveryPriceWhileReceivedIsMerged)
{
    // The two prices of 5 stay separate entries in Spent, while the 5 and 3 hard are joined into
    // one entry of 8.
    auto transaction = Buy({Soft(5), Soft(5)}, {Hard(5), Cards("archer", 1), Hard(3)});

    ASSERT_TRUE(transaction->Success());
    ASSERT_EQ(transaction->Spent().size(), 2u);
    EXPECT_EQ(transaction->Spent()[0]->Amount(), 5);
    EXPECT_EQ(transaction->Spent()[1]->Amount(), 5);
    // Mergers move currencies and cards behind the other products.
    ASSERT_EQ(transaction->Received().size(), 2u);
    EXPECT_EQ(transaction->Received()[0]->Id(), "hard");
    EXPECT_EQ(transaction->Received()[0]->Amount(), 8);
    EXPECT_EQ(transaction->Received()[1]->Id(), "archer");
    EXPECT_EQ(World.Amount("soft"), 90);
}

// Price and goods are given as functions because the table is built before the tests run; each
// test then makes its own fresh products.
struct FailingPurchase
{
    // Becomes part of the test's name, so it must be unique and use only characters that
    // googletest accepts there.
    const char* Name;
    std::function<ProductList()> ToSpend;
    std::function<ProductList()> ToReceive;
    const char* Message;
};

class FailingPurchaseTests : public EconomyServiceTests, public ::testing::WithParamInterface<FailingPurchase>
{
};

// Whatever fails, it fails before anything is spent: no amount changes, nothing is saved, and the failure ends
// as a transaction with its message logged.
TEST_P(FailingPurchaseTests, NothingIsSpentOrSaved)
{
    const auto& param = GetParam();
    auto transaction = Buy(param.ToSpend(), param.ToReceive());

    EXPECT_FALSE(transaction->Success());
    EXPECT_EQ(transaction->Message(), param.Message);
    EXPECT_TRUE(transaction->Spent().empty());
    EXPECT_TRUE(transaction->Received().empty());
    EXPECT_EQ(World.Amount("soft"), 100);
    EXPECT_EQ(World.Amount("hard"), 10);
    EXPECT_EQ(World.UnitsProgress->GetUnit("archer")->Cards(), 0);
    EXPECT_EQ(World.SaveCount(), 0u);
    // There is no "purchased" entry, but the transaction is still announced as ended, so listeners
    // that wait for the end are released.
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "saves 0", "ended"}));
    EXPECT_TRUE(Log->Contains(LogLevel::Error, param.Message));
}

// The message tells which check refused: "Cant Spend" for the price, "Failed To Add" for the
// goods. A price of 101 is one more than the 100 soft in the wallet, and a gain of -11 would take
// 10 hard down to -1. A talent upgrade can be received but not paid with. Grid cells, which no
// manager adds, fail a purchase here although a collection merely skips them.
INSTANTIATE_TEST_SUITE_P(
    EconomyService, FailingPurchaseTests,
    ::testing::Values(
        FailingPurchase{"TooExpensive", [] { return ProductList{Soft(101)}; }, [] { return ProductList{Hard(1)}; },
                        "Cant Spend"},
        FailingPurchase{"NotEnoughCards", [] { return ProductList{Cards("archer", 1)}; },
                        [] { return ProductList{std::make_shared<UnitUpgrade>("archer")}; }, "Cant Spend"},
        FailingPurchase{"TalentUpgradeAsPrice", [] { return ProductList{std::make_shared<TalentUpgrade>("base-hp")}; },
                        [] { return ProductList{Hard(1)}; }, "Cant Spend"},
        FailingPurchase{"VideoWithoutAdsModule",
                        [] { return ProductList{std::make_shared<RewardedVideo>("shop", "rv")}; },
                        [] { return ProductList{Hard(1)}; }, "Cant Spend"},
        FailingPurchase{"PriceInUnknownCurrency",
                        [] { return ProductList{std::make_shared<EconomyCurrency>("gems", 1)}; },
                        [] { return ProductList{Hard(1)}; }, "Cant Spend"},
        FailingPurchase{"PriceInCardsOfUnknownUnit", [] { return ProductList{Cards("dragon", 1)}; },
                        [] { return ProductList{Hard(1)}; }, "Cant Spend"},
        FailingPurchase{"CardsOfUnknownUnit", [] { return ProductList{Soft(10)}; },
                        [] { return ProductList{Cards("dragon", 3)}; }, "Failed To Add"},
        FailingPurchase{"UpgradeOfUnknownTalent", [] { return ProductList{Hard(1)}; },
                        [] { return ProductList{std::make_shared<TalentUpgrade>("no-such-talent")}; }, "Failed To Add"},
        FailingPurchase{"CurrencyTheWalletLacks", [] { return ProductList{Soft(10)}; },
                        [] { return ProductList{std::make_shared<EconomyCurrency>("gems", 1)}; }, "Failed To Add"},
        FailingPurchase{"NegativeGainBelowMinimum", [] { return ProductList{Soft(10)}; },
                        [] { return ProductList{Hard(-11)}; }, "Failed To Add"},
        FailingPurchase{"ProductNobodyAdds", [] { return ProductList{Soft(10)}; },
                        [] { return ProductList{std::make_shared<GridCellsProduct>(2)}; }, "Failed To Add"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EconomyServiceTests, RandomCardsWithNoUnlockedUnitFailBeforeThePriceIsPaid)
{
    // With both units locked, nothing is left for the random cards to be drawn from.
    for (const auto& id : {"archer", "knight"})
    {
        std::shared_ptr<Progress::SavedUnit> unit;
        // Find hands out the stored record itself, so locking it changes what the economy sees
        // without going through a transaction.
        ASSERT_TRUE(World.UnitRecords->Find([&](const Progress::SavedUnit& u) { return u.Id() == id; }, unit));
        unit->SetUnlocked(false);
    }

    auto transaction = Buy({Soft(10)}, {std::make_shared<RandUnitCards>(4)});

    EXPECT_EQ(transaction->Message(), "Failed To Add");
    // The draw is settled before payment, so the price of 10 is still in the wallet.
    EXPECT_EQ(World.Amount("soft"), 100);
    EXPECT_EQ(World.SaveCount(), 0u);
}

TEST_F(EconomyServiceTests, CollectionOfRandomCardsWithNoUnlockedUnitFailsWithItsOwnMessage)
{
    for (const auto& id : {"archer", "knight"})
    {
        std::shared_ptr<Progress::SavedUnit> unit;
        ASSERT_TRUE(World.UnitRecords->Find([&](const Progress::SavedUnit& u) { return u.Id() == id; }, unit));
        unit->SetUnlocked(false);
    }

    auto transaction = Collect({std::make_shared<RandUnitCards>(4)});

    // The spelling differs from the "Failed To Add" of a purchase, and the comparison is
    // case-sensitive, so the two messages must not be swapped.
    EXPECT_EQ(transaction->Message(), "Failed to add");
    EXPECT_TRUE(Log->ContainsSubstring(LogLevel::Error, "Failed To Add Resources: "));
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Failed to add"));
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "saves 0", "ended"}));
}

TEST_F(EconomyServiceTests, CollectionSkipsWhatNobodyAddsAndStillSucceeds)
{
    auto cells = std::make_shared<GridCellsProduct>(2);
    // A collection is more lenient than a purchase: the cells that no manager adds are logged as
    // an error, and the soft currency is still paid out.
    auto transaction = Collect({cells, Soft(5)});

    ASSERT_TRUE(transaction->Success());
    EXPECT_EQ(World.Amount("soft"), 105);
    ASSERT_EQ(transaction->Received().size(), 2u);
    // The skipped product stays in Received as the very object that was passed in, so the list
    // alone does not prove that something was added.
    EXPECT_EQ(transaction->Received()[0], cells);
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Failed To Find ResourceManager. ResourceId: GridCellsProduct"));
    // Only the wallet changed, hence one save.
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "collected", "saves 1", "ended"}));
}

TEST_F(EconomyServiceTests, EmptyCollectionCompletesAtOnceWithoutEventsOrSaves)
{
    // An empty list gets a completed transaction with no id, and neither the start nor the end is
    // announced. Code that waits for TransactionEnded would hear nothing.
    auto transaction = Collect({});

    ASSERT_TRUE(transaction->Success());
    auto completed = std::dynamic_pointer_cast<CompletedTransaction>(transaction);
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->Metadata().TransactionId().empty());
    EXPECT_EQ(completed->ProductSource().Name, "Collect");
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(World.SaveCount(), 0u);
}

TEST_F(EconomyServiceTests, SoftCapSwallowsACollectionUnlessForced)
{
    // Forced, so 100 plus 1200 goes past the soft cap to 1300, which sets up the swallowed gain
    // below.
    ASSERT_TRUE(Collect({Soft(1200)}, ResourceAddMode::Force)->Success());
    ASSERT_EQ(World.Amount("soft"), 1300);

    std::vector<int> changes;
    // Subscribed after the forced 1200, so only the two gains that follow are recorded.
    World.Wallet->GetCurrency("soft")->Changed().Add([&](int delta) { changes.push_back(delta); });

    // Already above the soft cap: the gain is swallowed, and the currency says so with a change of 0.
    ASSERT_TRUE(Collect({Soft(50)})->Success());
    EXPECT_EQ(World.Amount("soft"), 1300);
    ASSERT_TRUE(Collect({Soft(50)}, ResourceAddMode::Force)->Success());
    EXPECT_EQ(World.Amount("soft"), 1350);
    EXPECT_EQ(changes, (std::vector<int>{0, 50}));
}

TEST_F(EconomyServiceTests, CollectionMetadataIsNamedAfterThePlacement)
{
    // Starts as an empty JSON object so that a key can be set on it directly.
    auto data = std::make_shared<Hollin::Utils::ObjectDictionary>(Hollin::Utils::ObjectDictionary::object());
    (*data)["level"] = 3;
    TransactionPayload seen;
    // The payload is copied out of the event so that it can be examined after the collection has
    // returned.
    World.Economy->Collected.Add([&](const TransactionPayload& payload) { seen = payload; });

    auto task = World.Economy->Collect({Soft(5)}, "win_screen", data, false, ResourceAddMode::Default);
    ASSERT_TRUE(task.Result()->Success());

    ASSERT_NE(seen.Transaction, nullptr);
    EXPECT_FALSE(seen.SendAnalytics);
    const auto& metadata = seen.Transaction->Metadata();
    EXPECT_EQ(metadata.Name(), "win_screen");
    EXPECT_EQ(metadata.Type(), "");
    // The id is the placement, an underscore and 36 more characters; rfind from position 0 checks
    // the prefix only.
    EXPECT_EQ(metadata.TransactionId().rfind("win_screen_", 0), 0u);
    EXPECT_EQ(metadata.TransactionId().size(), std::string("win_screen_").size() + 36);
    EXPECT_EQ(metadata.ProductId(), metadata.TransactionId());
    EXPECT_EQ((*metadata.AdditionalData())["level"], 3);
    EXPECT_EQ(seen.Transaction->ProductSource().Name, "Collect");
    EXPECT_EQ(seen.Transaction->ProductSource().Placement, "win_screen");
    // The caller's data goes into the metadata, while the product source of a collection gets an
    // empty object.
    EXPECT_TRUE(seen.Transaction->ProductSource().AdditionalData->empty());
}

TEST_F(EconomyServiceTests, PurchaseMetadataCarriesTheSourceData)
{
    auto data = std::make_shared<Hollin::Utils::ObjectDictionary>(Hollin::Utils::ObjectDictionary::object());
    (*data)["offer"] = "daily";
    std::shared_ptr<CompletedTransaction> first;
    std::shared_ptr<CompletedTransaction> second;
    // The first purchase fills first, and the next one finds it set and fills second.
    World.Economy->Purchased.Add([&](const std::shared_ptr<CompletedTransaction>& t) { (first ? second : first) = t; });

    // Both purchases are the same down to the source, so the differing ids below can come only
    // from the transactions themselves. An empty list of goods is allowed.
    auto one =
        World.Economy->BuyProductAsync({Soft(1)}, {}, ProductSource("buy", "shop", data), ResourceAddMode::Default);
    auto two =
        World.Economy->BuyProductAsync({Soft(1)}, {}, ProductSource("buy", "shop", data), ResourceAddMode::Default);

    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Metadata().Type(), "economy_exchange");
    EXPECT_EQ(first->Metadata().Name(), "buy");
    EXPECT_EQ((*first->Metadata().AdditionalData())["offer"], "daily");
    EXPECT_NE(first->Metadata().TransactionId(), second->Metadata().TransactionId());
}

TEST_F(EconomyServiceTests, AFailingPurchasedSubscriberDoesNotStopTheTransaction)
{
    // The exception must not reach the caller or stop the rest: the recorder still sees the event,
    // and the save and the end follow as usual.
    World.Economy->Purchased.Add([](const std::shared_ptr<CompletedTransaction>&)
                                 { throw std::runtime_error("boom"); });
    auto transaction = Buy({Soft(1)}, {Hard(1)});

    EXPECT_TRUE(transaction->Success());
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "purchased", "saves 1", "ended"}));
    EXPECT_EQ(World.WalletRecords->Saves.size(), 1u);
}

TEST_F(EconomyServiceTests, UnitUpgradePaidInItsCardsAndCurrency)
{
    ASSERT_TRUE(Collect({Cards("archer", 5)})->Success());
    int updates = 0;
    // Subscribed after the cards were collected, so only the updates made by the purchase are
    // counted; two are expected from it.
    World.UnitsProgress->GetUnit("archer")->Updated().Add([&] { ++updates; });

    auto transaction = Buy({Cards("archer", 3), Soft(20)}, {std::make_shared<UnitUpgrade>("archer")});

    ASSERT_TRUE(transaction->Success());
    auto archer = World.UnitsProgress->GetUnit("archer");
    // 5 collected cards minus the 3 paid leave 2, and one upgrade brings the archer to level 2.
    EXPECT_EQ(archer->Cards(), 2);
    EXPECT_EQ(archer->Level(), 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(World.Amount("soft"), 80);
}

// As the units table writes an upgrade price: an economy string whose cards get the unit's own id.
TEST_F(EconomyServiceTests, UnitUpgradeBoughtWithTheTablesPrice)
{
    auto price = EconomyParser::Parse("soft:20, cards:3");
    ASSERT_EQ(price.size(), 2u);
    for (const auto& product : price)
    {
        if (auto cards = std::dynamic_pointer_cast<UnitCards>(product))
        {
            // The parsed cards carry no unit, so the id is filled in on the product that the list
            // already points to.
            cards->SetId("knight");
        }
    }
    // The knight has no cards yet, so the price is refused. The list is copied into each call but
    // its products are shared, so the same price can be used again below only if the refused
    // attempt left them unchanged.
    ASSERT_EQ(Buy(price, {std::make_shared<UnitUpgrade>("knight")})->Message(), "Cant Spend");
    ASSERT_TRUE(Collect({Cards("knight", 3)})->Success());

    ASSERT_TRUE(Buy(price, {std::make_shared<UnitUpgrade>("knight")})->Success());
    EXPECT_EQ(World.UnitsProgress->GetUnit("knight")->Level(), 2);
    // The 3 collected cards are exactly the price, which leaves 0.
    EXPECT_EQ(World.UnitsProgress->GetUnit("knight")->Cards(), 0);
    EXPECT_EQ(World.Amount("soft"), 80);
}

TEST_F(EconomyServiceTests, TalentUpgradesRaiseTheLevelThroughTheEconomy)
{
    int updates = 0;
    World.TalentsProgress->GetTalent("base-hp").Data->Updated().Add([&] { ++updates; });

    // Each upgrade costs 2 hard, so two of them take the balance from 10 to 6 and raise the level,
    // the update count and the number of talent saves to 2.
    ASSERT_TRUE(Buy({Hard(2)}, {std::make_shared<TalentUpgrade>("base-hp")})->Success());
    ASSERT_TRUE(Buy({Hard(2)}, {std::make_shared<TalentUpgrade>("base-hp")})->Success());

    EXPECT_EQ(World.TalentsProgress->GetTalent("base-hp").Data->Level(), 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(World.Amount("hard"), 6);
    ASSERT_EQ(World.TalentRecords->Saves.size(), 2u);
}

TEST_F(EconomyServiceTests, AnalyticsOnlyProductsPassThroughWithoutChangingAnything)
{
    auto item = std::make_shared<AnalyticsOnlyProduct>("booster", 1);
    // The item has no balance behind it, yet it is accepted as a price and returned in Spent as
    // the same object.
    auto transaction = Buy({item}, {});

    ASSERT_TRUE(transaction->Success());
    ASSERT_EQ(transaction->Spent().size(), 1u);
    EXPECT_EQ(transaction->Spent()[0], item);
}

TEST_F(EconomyServiceTests, CanSpendMergesButDoesNotUnpack)
{
    // The two prices are added up before the check: 60 and 40 make exactly the 100 available,
    // while 60 and 41 make 101, although either alone could be paid.
    EXPECT_TRUE(World.Economy->CanSpend({Soft(60), Soft(40)}));
    EXPECT_FALSE(World.Economy->CanSpend({Soft(60), Soft(41)}));
    // Random cards are not turned into cards of a unit first, so nothing can pay for them. An
    // empty price can always be paid.
    EXPECT_FALSE(World.Economy->CanSpend({std::make_shared<RandUnitCards>(1)}));
    EXPECT_TRUE(World.Economy->CanSpend({}));
}

TEST_F(EconomyServiceTests, CompletingAPartialTransactionTheServiceNeverStartedFails)
{
    // Built by the test and not by the service, so the service has no record of it. It is refused
    // with a message at Log level, and the end is announced without a start.
    auto stranger = std::make_shared<PartialTransaction>(TransactionMetaData("x", "economy_exchange", nullptr),
                                                         ProductSource("x", "y"));
    auto transaction = World.Economy->CompletePartialTransaction(stranger);

    EXPECT_FALSE(transaction->Success());
    EXPECT_TRUE(Log->Contains(LogLevel::Log, "Partial transaction wasn't created"));
    EXPECT_EQ(Events, (std::vector<std::string>{"saves 0", "ended"}));
}

// The true gives the world videos that a test can make ready, show and finish. Without it a video
// price is refused, as in the VideoWithoutAdsModule case.
class VideoPurchaseTests : public Testing::RuntimeFixture
{
protected:
    Testing::EconomyTestWorld World{true};
};

// The video is watched before anything else is taken, so a closed video costs nothing.
TEST_F(VideoPurchaseTests, AVideoThatIsNotWatchedToTheEndCostsNothing)
{
    auto task = World.Economy->BuyProductAsync({std::make_shared<RewardedVideo>("shop", "rv"), Soft(30)}, {Hard(5)},
                                               Shop(), ResourceAddMode::Default);
    // The purchase now waits for the video: it has been shown once, and the 30 soft are still
    // there.
    ASSERT_FALSE(task.IsCompleted());
    EXPECT_EQ(World.Videos->Shown, 1);
    EXPECT_EQ(World.Amount("soft"), 100);

    // Finishing the video resumes the purchase within this call, so the task is complete without
    // stepping a frame.
    World.Videos->Finish(false);

    ASSERT_TRUE(task.IsCompleted());
    // The message is not "Cant Spend", because the check before the video passed and the failure
    // came while spending.
    EXPECT_EQ(task.Result()->Message(), "Failed To Spend");
    EXPECT_EQ(World.Amount("soft"), 100);
    EXPECT_EQ(World.Amount("hard"), 10);
    EXPECT_EQ(World.SaveCount(), 0u);
}

TEST_F(VideoPurchaseTests, AWatchedVideoTakesTheRestAndAdds)
{
    auto task = World.Economy->BuyProductAsync({std::make_shared<RewardedVideo>("shop", "rv"), Soft(30)}, {Hard(5)},
                                               Shop(), ResourceAddMode::Default);
    World.Videos->Finish(true);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result()->Success());
    // Once the video has been watched, the 30 soft are taken and the 5 hard are added, just as in
    // a purchase without a video.
    EXPECT_EQ(World.Amount("soft"), 70);
    EXPECT_EQ(World.Amount("hard"), 15);
}

TEST_F(VideoPurchaseTests, WhatWasSpentElsewhereDuringTheVideoIsNotTakenTwice)
{
    // The price of 80 fits the 100 soft at this point, so the first check passes and the video
    // starts.
    auto task = World.Economy->BuyProductAsync({std::make_shared<RewardedVideo>("shop", "rv"), Soft(80)}, {Hard(5)},
                                               Shop(), ResourceAddMode::Default);
    // A second purchase goes through while the first is waiting and leaves 50 soft. When the video
    // ends, 80 no longer fits, so the balance has to be checked again at that point and not only
    // at the start.
    ASSERT_TRUE(World.Economy->BuyProductAsync({Soft(50)}, {}, Shop(), ResourceAddMode::Default).Result()->Success());
    World.Videos->Finish(true);

    EXPECT_EQ(task.Result()->Message(), "Failed To Spend");
    EXPECT_EQ(World.Amount("soft"), 50);
    EXPECT_EQ(World.Amount("hard"), 10);
}

TEST_F(VideoPurchaseTests, AVideoThatIsNotReadyFailsTheCheck)
{
    // A video that is not ready is refused in the check, so it is never shown and the task has its
    // result at once.
    World.Videos->Ready = false;
    auto task = World.Economy->BuyProductAsync({std::make_shared<RewardedVideo>("shop", "rv")}, {Hard(5)}, Shop(),
                                               ResourceAddMode::Default);

    EXPECT_EQ(task.Result()->Message(), "Cant Spend");
    EXPECT_EQ(World.Videos->Shown, 0);
}
} // namespace
