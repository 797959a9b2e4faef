/*
 * Runs purchases through the economy with an ad as the price, and checks the wallet, the log and
 * the ad unit afterwards. The fixture joins a wallet and the two ad product managers in one
 * ProductsService, so the price is taken by an ad manager and the coins go to the wallet. A
 * rewarded video pays only if its reward came, an interstitial pays without showing anything, and
 * neither can be received as a product. The wallet starts with 100 "soft", so a purchase of 50
 * that succeeds leaves 150.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Game/Hollin/Ads/AdsTestFixture.h"
#include "Hollin/Ads/Base/ProductManagers/InterstitialConditionsHelper.h"
#include "Hollin/Ads/Base/ProductManagers/InterstitialProductManager.h"
#include "Hollin/Ads/Base/ProductManagers/RewardedVideoProductManager.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/InterstitialVideo.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Support/Game/EconomyTestWorld.h"

namespace
{
using namespace Hollin::Ads;
using namespace Hollin::Economy;

// The economy over a wallet and the two ad product managers, on the started ads service.
class AdProductsTests : public Testing::AdsTestFixture
{
protected:
    void SetUp() override
    {
        // Comes first, so that the managers are built on a started service whose units both hold
        // an ad.
        AdsTestFixture::SetUp();
        Rewarded = std::make_shared<RewardedVideoProductManager>(Ads);
        Interstitials =
            std::make_shared<InterstitialProductManager>(Ads, std::make_shared<InterstitialConditionsHelper>());
        auto products = std::make_shared<ProductsService>(ProductManagerList{World.Wallet, Rewarded, Interstitials},
                                                          ProductUnpackerList{}, ProductMergerList{World.Wallet},
                                                          std::make_shared<ResourceSorter>());
        Economy = std::make_shared<EconomyService>(products);
    }

    // Buys 50 "soft" with the video and steps until the purchase has ended.
    TransactionPtr BuyCoinsWith(const ProductPtr& price)
    {
        auto buy = EconomyServiceExtensions::BuyProductAsync(
            *Economy, price, std::make_shared<EconomyCurrency>("soft", 50, false), ProductSource("NoCoins", "popup"));
        // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void. A purchase that has not ended gives null instead, which the callers check.
        EXPECT_TRUE(StepUntil([&] { return buy.IsCompleted(); }, 120));
        return buy.IsCompleted() ? buy.Result() : nullptr;
    }

    static std::shared_ptr<RewardedVideo> Video()
    {
        // The level travels with the product into the ad's payload, where the purchase test reads
        // the 3 back.
        return std::make_shared<RewardedVideo>("NoCoins", "coins", nlohmann::ordered_json{{"level", 3}});
    }

    Testing::EconomyTestWorld World;
    std::shared_ptr<RewardedVideoProductManager> Rewarded;
    std::shared_ptr<InterstitialProductManager> Interstitials;
    std::shared_ptr<EconomyService> Economy;
};

struct PurchaseCase
{
    const char* Name;
    std::optional<SimulatedAdOutcome> Outcome; // none: no ad is loaded
    bool Success;
    // Null for a purchase that should succeed; the log is not checked then.
    const char* Error; // the economy's failure message
};

class RewardedPurchaseTests : public AdProductsTests, public ::testing::WithParamInterface<PurchaseCase>
{
};

TEST_P(RewardedPurchaseTests, SucceedsOnlyWhenTheRewardWasReceived)
{
    const auto& c = GetParam();
    if (c.Outcome)
    {
        Sdk->SetShowOutcome(*c.Outcome);
    }
    else
    {
        // Use up the loaded ad with loads failing from now on.
        Sdk->SetLoadsFail(true);
        Rv().ShowAd([](bool) {}, AdPayload());
        ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    }
    int payloadLevel = 0;
    // The handler reads QuarloAdditionalData without a check, so it is added only after the ad
    // used up above has closed, as that one was shown with an AdPayload built from no arguments.
    Rv().AdHidden().Add([&](const AdPayload& payload, const std::string&)
                        { payloadLevel = payload.QuarloAdditionalData->value("level", 0); });

    auto transaction = BuyCoinsWith(Video());
    ASSERT_NE(transaction, nullptr);
    EXPECT_EQ(transaction->Success(), c.Success);
    EXPECT_EQ(World.Amount("soft"), c.Success ? 150 : 100) << "a failed purchase grants nothing";
    if (c.Error != nullptr)
    {
        EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, c.Error));
    }
    // The other cases bring no hidden event, so payloadLevel stays 0 in them.
    if (c.Outcome && *c.Outcome != SimulatedAdOutcome::DisplayFailed)
    {
        EXPECT_EQ(payloadLevel, 3) << "the ad is labelled with the product's data";
    }
}

// The message tells how far a purchase got: without a loaded ad it is refused with "Cant Spend",
// while a show that was requested and gave no reward ends in "Failed To Spend".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedPurchaseTests,
    ::testing::Values(PurchaseCase{"Watched", SimulatedAdOutcome::WatchedToEnd, true, nullptr},
                      PurchaseCase{"ClosedEarly", SimulatedAdOutcome::ClosedEarly, false, "Failed To Spend"},
                      PurchaseCase{"DisplayFailed", SimulatedAdOutcome::DisplayFailed, false, "Failed To Spend"},
                      PurchaseCase{"NotLoaded", std::nullopt, false, "Cant Spend"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdProductsTests, AskingWhetherAnUnloadedVideoCanBePaidStartsALoad)
{
    Sdk->SetLoadsFail(true);
    Rv().ShowAd([](bool) {}, AdPayload());
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    ASSERT_FALSE(Rv().IsAdReady());

    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);
    // CanSpend is more than a question: with no ad ready it also requests a load. No frame is
    // stepped around the call, so the one extra request has to come from it.
    EXPECT_FALSE(EconomyServiceExtensions::CanSpend(*Economy, Video()));
    EXPECT_EQ(Sdk->LoadRequests(AdFormat::Rewarded), loadsBefore + 1);
    Sdk->SetLoadsFail(false);
    ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady(); }, 10));
    EXPECT_TRUE(EconomyServiceExtensions::CanSpend(*Economy, Video()));
}

TEST_F(AdProductsTests, AnInterstitialIsPaidWithoutAnAd)
{
    int displayed = 0;
    Interstitial().AdDisplayed().Add([&](const AdPayload&, const std::string&) { ++displayed; });
    auto transaction = BuyCoinsWith(std::make_shared<InterstitialVideo>("Level", "between_levels"));
    ASSERT_NE(transaction, nullptr);
    EXPECT_TRUE(transaction->Success());
    EXPECT_EQ(World.Amount("soft"), 150);
    // Gives a show that was requested but not yet started time to appear before the count is
    // checked.
    StepFrames(3);
    EXPECT_EQ(displayed, 0);
}

TEST_F(AdProductsTests, AdProductsCannotBeReceived)
{
    // The ad stands on the receiving side here and 1 "soft" is the price. The wallet must still
    // hold 100 after both rounds, so a refused purchase takes no payment either.
    for (const ProductPtr& product : {ProductPtr(Video()), ProductPtr(std::make_shared<InterstitialVideo>("a", "b"))})
    {
        auto buy = EconomyServiceExtensions::BuyProductAsync(
            *Economy, std::make_shared<EconomyCurrency>("soft", 1, false), product, ProductSource("Test", "test"));
        // Nothing is stepped, so the refusal has to be complete when the call returns.
        ASSERT_TRUE(buy.IsCompleted());
        EXPECT_FALSE(buy.Result()->Success());
    }
    EXPECT_EQ(World.Amount("soft"), 100);
    // Asks the manager directly, past the economy. The call itself does not throw: the error is
    // kept in the completed task and comes out of Result().
    auto add = Rewarded->AddAsync(Video(), ResourceAddMode::Default);
    ASSERT_TRUE(add.IsCompleted());
    EXPECT_THROW(
        {
            try
            {
                (void)add.Result();
            }
            catch (const std::logic_error& e)
            {
                EXPECT_STREQ(e.what(), "Resource of type RewardedVideo can't be added");
                // Thrown again so that EXPECT_THROW still sees the exception after its text has
                // been compared.
                throw;
            }
        },
        std::logic_error);
}
} // namespace
