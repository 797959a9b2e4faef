/*
 * Checks the product classes themselves, without any service: what a clone keeps, which ids and
 * names they report, how they survive a trip through JSON, and when two of them count as equal.
 * The JSON test holds one product of every kind used here, so a new kind has to be added to its
 * list to be covered. The comparer looks at kind, fields and null pointers, first for single
 * products and then for lists.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyProductComparer.h"
#include "Hollin/Economy/EconomyProductJson.h"
#include "Hollin/Economy/GridCellsProduct.h"
#include "Hollin/Economy/InterstitialVideo.h"
#include "Hollin/Economy/NoAdsEconomyProduct.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Hollin/Economy/SpeedUpDailyRestoration.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Hollin/Economy/TrophyBoosterId.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Economy/UnitUpgrade.h"

using namespace Hollin::Economy;

TEST(EconomyProductsTests, ClonesKeepTheirKind)
{
    auto silent = std::make_shared<EconomyCurrency>("soft", 3, true);
    // The clone comes back as the base type; the cast proves that it is still a currency, and the
    // checks below that it took the new amount but kept the silent flag.
    auto clone = std::dynamic_pointer_cast<EconomyCurrency>(silent->CloneWithNewAmount(5));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Amount(), 5);
    EXPECT_TRUE(clone->Silent());
    EXPECT_NE(clone.get(), silent.get());

    // An upgrade is a single step, so its clone keeps the amount 1 even when 5 is asked for.
    EXPECT_EQ(UnitUpgrade("tank-1").CloneWithNewAmount(5)->Amount(), 1);
    EXPECT_EQ(UnitUnlock("tank-1").CloneWithNewAmount(5)->Id(), "tank-1");
    EXPECT_EQ(RandUnitCards(2).CloneWithNewAmount(7)->Amount(), 7);
    EXPECT_EQ(NoAdsEconomyProduct(60).CloneWithNewAmount(30)->Amount(), 30);
    // Videos, the restoration speed-up and analytics-only items cannot take another amount, so
    // they throw instead of returning an unchanged copy.
    EXPECT_THROW((void)RewardedVideo("x", "y").CloneWithNewAmount(2), NotSupportedError);
    EXPECT_THROW((void)SpeedUpDailyRestoration().CloneWithNewAmount(2), NotSupportedError);
    EXPECT_THROW((void)AnalyticsOnlyProduct("item", 1).CloneWithNewAmount(2), NotSupportedError);
}

TEST(EconomyProductsTests, IdsAndNames)
{
    EXPECT_EQ(RewardedVideo("x", "y").Id(), "Rv");
    EXPECT_EQ(RewardedVideo("x", "y").Name(), "Rewarded");
    EXPECT_EQ(InterstitialVideo("x", "y").Id(), "Interstitial");
    // Null arguments still leave a JSON object behind, so readers need no null check.
    EXPECT_TRUE(RewardedVideo("x", "y", nullptr, nullptr).QuarloAdditionalData.is_object());
    EXPECT_EQ(AnalyticsOnlyProduct("item", 4).Id(), "");
    EXPECT_EQ(AnalyticsOnlyProduct("item", 4).Name(), "item");
    EXPECT_EQ(GridCellsProduct(2).Id(), "cells");
    // The hyphen is replaced by an underscore.
    EXPECT_EQ(CurrencyId::ModifyForAnalytics("start-money"), "start_money");
    EXPECT_TRUE(TrophyBoosterId::IsTrophyBoosterId("StartCell"));
    EXPECT_FALSE(TrophyBoosterId::IsTrophyBoosterId("startcell"));

    // Both the id and the amount can change after construction: 3 cards plus 2 make 5.
    UnitCards cards("", 3);
    cards.SetId("archer-1");
    cards.Add(2);
    EXPECT_EQ(cards.Id(), "archer-1");
    EXPECT_EQ(cards.Amount(), 5);
}

TEST(EconomyProductsTests, DataAssetFormKeepsEveryKind)
{
    ProductList products{std::make_shared<EconomyCurrency>("hard", 5, true),
                         std::make_shared<UnitCards>("tank-1", 2),
                         std::make_shared<RandUnitCards>(3),
                         std::make_shared<UnitUnlock>("archer-1"),
                         std::make_shared<UnitUpgrade>("tank-1"),
                         std::make_shared<TalentUpgrade>("base-hp"),
                         std::make_shared<GridCellsProduct>(4),
                         std::make_shared<NoAdsEconomyProduct>(60),
                         std::make_shared<SpeedUpDailyRestoration>(),
                         std::make_shared<RewardedVideo>("win_x2", "reward"),
                         std::make_shared<InterstitialVideo>("level", "inter"),
                         std::make_shared<AnalyticsOnlyProduct>("a", 1)};
    auto json = EconomyProductJson::WriteList(products);
    ProductList back = EconomyProductJson::ReadList(json);
    // An assertion, not an expectation, because the loop below indexes the new list by the length
    // of the old one.
    ASSERT_EQ(back.size(), products.size());
    for (size_t i = 0; i < products.size(); ++i)
    {
        // typeid on the dereferenced pointers compares the real classes, not the shared base type.
        EXPECT_EQ(typeid(*back[i]), typeid(*products[i])) << i;
        EXPECT_EQ(back[i]->Id(), products[i]->Id()) << i;
        EXPECT_EQ(back[i]->Amount(), products[i]->Amount()) << i;
        EXPECT_EQ(back[i]->Name(), products[i]->Name()) << i;
    }
    // The silent flag is not among the values compared in the loop, so it is checked separately.
    EXPECT_TRUE(std::dynamic_pointer_cast<EconomyCurrency>(back[0])->Silent());
    // Writing the list a second time catches written fields that the loop does not compare, such
    // as the placement of a video.
    EXPECT_EQ(EconomyProductJson::WriteList(back), json);
    EXPECT_THROW((void)EconomyProductJson::Read({{"type", "Gold"}}), std::invalid_argument);
}

TEST(EconomyProductComparerTests, ComparesKindAndFields)
{
    auto soft = std::make_shared<EconomyCurrency>("soft", 5);
    EXPECT_TRUE(EconomyProductComparer::DeepEquals(soft, soft));
    EXPECT_TRUE(EconomyProductComparer::DeepEquals(soft, std::make_shared<EconomyCurrency>("soft", 5)));
    // Same id and amount, but one is silent, so the flag takes part in the comparison. The next
    // line differs only in kind.
    EXPECT_FALSE(EconomyProductComparer::DeepEquals(soft, std::make_shared<EconomyCurrency>("soft", 5, true)));
    EXPECT_FALSE(EconomyProductComparer::DeepEquals(soft, std::make_shared<UnitCards>("soft", 5)));
    EXPECT_FALSE(EconomyProductComparer::DeepEquals(soft, nullptr));
    // Two null pointers are equal, while a product and a null pointer are not.
    EXPECT_TRUE(EconomyProductComparer::DeepEquals(nullptr, nullptr));

    ProductList a{soft, std::make_shared<UnitUnlock>("tank-1")};
    ProductList b{std::make_shared<EconomyCurrency>("soft", 5), std::make_shared<UnitUnlock>("tank-1")};
    ProductList shorter{soft};
    EXPECT_TRUE(EconomyProductComparer::DeepListEquals(&a, &b));
    // The first entries are the same object, so only the length tells these two lists apart.
    EXPECT_FALSE(EconomyProductComparer::DeepListEquals(&a, &shorter));
    EXPECT_FALSE(EconomyProductComparer::DeepListEquals(&a, nullptr));
}
