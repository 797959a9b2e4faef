/*
 * Tests LocalWallet against three configured currencies: money at 50, wood at 0 and metal at 5.
 * The fixture listens on two levels, to the wallet's Added event and to the Changed event of each
 * currency, and the tests compare the two records because they do not always move together. Calls
 * return tasks whose Result is read at once. A refused amount comes back as an unsuccessful
 * response, while an unknown currency id faults the task.
 */
#include "Progress/LocalWallet.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Meta/RuntimeCurrencyConfig.h"
#include "Progress/LocalWalletExtensions.h"
#include "Support/RuntimeFixture.h"

namespace
{
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ResourceAddMode;

std::shared_ptr<EconomyCurrency> Currency(const std::string& id, int amount, bool silent = false)
{
    return std::make_shared<EconomyCurrency>(id, amount, silent);
}

// The handlers are attached after the wallet is built, so Added and Changes hold what the test
// itself caused and not the starting amounts.
class LocalWalletTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto metas = std::make_shared<std::vector<Meta::CurrencyMeta>>(std::vector<Meta::CurrencyMeta>{
            Meta::CurrencyMeta("money", 50, {}, {}, 0), Meta::CurrencyMeta("wood", 0, {}, {}, 0),
            Meta::CurrencyMeta("metal", 5, {}, {}, 0)});
        Wallet = std::make_shared<Progress::LocalWallet>(std::make_shared<Meta::RuntimeCurrencyConfig>(metas));
        Wallet->Added().Add([this](const Progress::WalletAddResult& result) { Added.push_back(result); });
        for (const auto& id : {"money", "wood", "metal"})
        {
            // The id is captured by value because the loop variable is gone when the event fires;
            // the pointer it holds stays good, as string literals live for the whole program.
            Wallet->GetCurrency(id)->Changed().Add(
                [this, id](int delta) { Changes.push_back(std::string(id) + " " + std::to_string(delta)); });
        }
    }

    std::shared_ptr<Progress::LocalWallet> Wallet;
    std::vector<Progress::WalletAddResult> Added;
    std::vector<std::string> Changes;
};

TEST_F(LocalWalletTests, EveryCurrencyStartsAtItsConfiguredAmount)
{
    EXPECT_EQ(Wallet->GetCurrency("money")->Amount(), 50);
    EXPECT_EQ(Wallet->GetCurrency("wood")->Amount(), 0);
    EXPECT_EQ(Wallet->GetCurrency("metal")->Amount(), 5);
}

TEST_F(LocalWalletTests, AddRaisesAddedForEveryCallWithItsSource)
{
    auto zero = Currency("wood", 0);
    auto silent = Currency("money", 7, true);

    EXPECT_TRUE(Wallet->Add(zero, "gear", ResourceAddMode::Default).Result()->Success());
    EXPECT_TRUE(Wallet->Add(silent, "wave", ResourceAddMode::Default).Result()->Success());

    EXPECT_EQ(Wallet->GetCurrency("money")->Amount(), 57);
    // The zero addition is reported with a delta of 0, whereas the silent one is missing here
    // although it raised money from 50 to 57. Silent mutes Changed, not Added.
    EXPECT_EQ(Changes, (std::vector<std::string>{"wood 0"}));
    ASSERT_EQ(Added.size(), 2u);
    // Compares pointers, so listeners receive the very object that was passed to Add.
    EXPECT_EQ(Added[0].Currency, zero);
    EXPECT_EQ(Added[0].Source, "gear");
    EXPECT_EQ(Added[1].Currency, silent);
    EXPECT_EQ(Added[1].Source, "wave");
}

TEST_F(LocalWalletTests, AnAdditionTheMinimumRefusesIsAFailureAndStillAnnounced)
{
    // 5 - 6 would leave -1, below the minimum. The amount is not clamped to 0: the whole addition
    // is dropped, yet Added is raised once.
    auto response = Wallet->Add(Currency("metal", -6), "cheat", ResourceAddMode::Default).Result();

    EXPECT_FALSE(response->Success());
    EXPECT_EQ(Wallet->GetCurrency("metal")->Amount(), 5);
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Added.size(), 1u);
}

TEST_F(LocalWalletTests, SpendingTheWholeAmountSucceedsAndOneMoreFails)
{
    EXPECT_TRUE(Wallet->TrySpend(Currency("money", 50)).Result()->Success());
    EXPECT_EQ(Wallet->GetCurrency("money")->Amount(), 0);
    EXPECT_FALSE(Wallet->TrySpend(Currency("money", 1)).Result()->Success());
    EXPECT_EQ(Wallet->GetCurrency("money")->Amount(), 0);
    // Only the spend that went through is reported, and spending does not raise Added.
    EXPECT_EQ(Changes, (std::vector<std::string>{"money -50"}));
    EXPECT_TRUE(Added.empty());
}

TEST_F(LocalWalletTests, CanSpendNeedsEveryPriceCovered)
{
    using Prices = std::vector<std::shared_ptr<EconomyCurrency>>;
    // An empty price list has nothing left to cover, so it counts as affordable.
    EXPECT_TRUE(Progress::LocalWalletExtensions::CanSpend(*Wallet, Prices{}));
    EXPECT_TRUE(
        Progress::LocalWalletExtensions::CanSpend(*Wallet, Prices{Currency("money", 50), Currency("metal", 5)}));
    EXPECT_FALSE(
        Progress::LocalWalletExtensions::CanSpend(*Wallet, Prices{Currency("money", 50), Currency("metal", 6)}));
    // Wood is short and money is not: one uncovered price is enough, wherever it stands in the
    // list.
    EXPECT_FALSE(Progress::LocalWalletExtensions::CanSpend(*Wallet, Prices{Currency("wood", 1), Currency("money", 1)}));
}

TEST_F(LocalWalletTests, AnUnknownCurrencyIsLoggedAndFailsTheCall)
{
    // Add itself does not throw here; the exception is kept in the task and comes out when Result
    // is read.
    auto task = Wallet->Add(Currency("gold", 1), "gear", ResourceAddMode::Default);

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Failed To Find Resource With Id: gold"));
    EXPECT_TRUE(Added.empty());
    EXPECT_THROW((void)task.Result(), std::out_of_range);
}
} // namespace
