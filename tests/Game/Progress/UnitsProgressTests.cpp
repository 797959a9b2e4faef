/*
 * Tests UnitsProgress, which joins saved unit records with the units table and handles unit
 * products. Construction fills in missing units and applies table unlocks in memory; writing waits
 * for Save. Adding unlocks, cards or upgrades changes the record and raises its Updated event,
 * while only cards can be spent. Random cards are not added directly: they are first unpacked into
 * cards for chosen unlocked units, which a seeded, parameterised test checks over many draws. The
 * last test merges card products by unit.
 */
#include "Progress/UnitsProgress.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Economy/UnitUpgrade.h"
#include "Meta/MetaJson.h"
#include "Progress/InvalidDataError.h"
#include "Progress/NotImplementedError.h"
#include "Support/Game/MemoryRepository.h"
#include "engine/Random/Random.h"

namespace
{
using Hollin::Economy::ProductList;
using Hollin::Economy::ResourceAddMode;
using Hollin::Economy::UnitCards;
using Progress::SavedUnit;
using Store = Testing::MemoryRepository<SavedUnit>;

// A units table of the given ids; those in unlocked are unlocked for every player.
std::shared_ptr<Meta::UnitsMeta> Table(const std::vector<std::string>& ids, const std::set<std::string>& unlocked)
{
    // Units keep the order of ids, which is also the order in which new records are saved. Ids in
    // unlocked that are missing from ids have no effect.
    auto units = nlohmann::ordered_json::array();
    for (const auto& id : ids)
    {
        units.push_back({{"id", id},
                         {"name", id},
                         {"description", ""},
                         {"is_unlocked", unlocked.contains(id)},
                         {"levels", nlohmann::ordered_json::array()}});
    }
    return Meta::MetaJson::ReadUnitsMeta({{"player_units", units}, {"enemy_units", nlohmann::ordered_json::array()}});
}

TEST(UnitsProgressTests, ANewPlayerGetsEveryTableUnitAtLevelOneWrittenWithTheFirstSave)
{
    auto store = std::make_shared<Store>();
    Progress::UnitsProgress units(store, Table({"archer", "knight", "mage"}, {"archer", "mage"}));

    // Creating the records is not a save, so the store stays unwritten until the caller asks.
    EXPECT_TRUE(store->Saves.empty());
    units.Save();
    ASSERT_EQ(store->Saves.size(), 1u);
    EXPECT_EQ(store->Saves[0], "{\n"
                               "  \"Data\": [\n"
                               "    {\n"
                               "      \"id\": \"archer\",\n"
                               "      \"level\": 1,\n"
                               "      \"cards\": 0,\n"
                               "      \"unlocked\": true\n"
                               "    },\n"
                               "    {\n"
                               "      \"id\": \"knight\",\n"
                               "      \"level\": 1,\n"
                               "      \"cards\": 0,\n"
                               "      \"unlocked\": false\n"
                               "    },\n"
                               "    {\n"
                               "      \"id\": \"mage\",\n"
                               "      \"level\": 1,\n"
                               "      \"cards\": 0,\n"
                               "      \"unlocked\": true\n"
                               "    }\n"
                               "  ]\n"
                               "}");
}

TEST(UnitsProgressTests, TheTableCanUnlockASavedUnitButNeverLocksOne)
{
    auto store = Store::Read(R"({"Data": [
        {"id": "archer", "level": 3, "unlocked": false},
        {"id": "knight", "cards": 4, "unlocked": true},
        {"id": "retired"}]})");
    Progress::UnitsProgress units(store, Table({"archer", "knight"}, {"archer"}));

    auto archer = units.GetUnit("archer");
    // Unlocked is saved or table: archer is false or true, and knight below is true or false, so
    // both end up unlocked. Level and cards are left as saved.
    EXPECT_TRUE(archer->IsUnlocked());
    EXPECT_EQ(archer->Level(), 3);
    EXPECT_EQ(archer->Cards(), 0);
    auto knight = units.GetUnit("knight");
    EXPECT_TRUE(knight->IsUnlocked());
    EXPECT_EQ(knight->Level(), 1);
    EXPECT_EQ(knight->Cards(), 4);
    // The retired unit is not in the table, but its record is kept.
    EXPECT_EQ(store->GetAll().size(), 3u);
    EXPECT_THROW((void)units.GetUnit("dragon"), Progress::InvalidDataError);
}

TEST(UnitsProgressTests, AddAndSpendChangeTheRecordAndRaiseUpdated)
{
    auto store = std::make_shared<Store>();
    Progress::UnitsProgress units(store, Table({"archer"}, {}));
    int updates = 0;
    units.GetUnit("archer")->Updated().Add([&] { ++updates; });

    EXPECT_TRUE(units.AddAsync(std::make_shared<Hollin::Economy::UnitUnlock>("archer"), ResourceAddMode::Default)
                    .Result()
                    ->Success());
    EXPECT_TRUE(units.AddAsync(std::make_shared<UnitCards>("archer", 5), ResourceAddMode::Default).Result()->Success());
    // Takes the level from 1 to 2 and uses up no cards; all 5 can still be spent afterwards.
    EXPECT_TRUE(units.AddAsync(std::make_shared<Hollin::Economy::UnitUpgrade>("archer"), ResourceAddMode::Default)
                    .Result()
                    ->Success());
    EXPECT_TRUE(units.CanSpend(std::make_shared<UnitCards>("archer", 5)));
    // One card more than the 5 held.
    EXPECT_FALSE(units.CanSpend(std::make_shared<UnitCards>("archer", 6)));
    EXPECT_TRUE(units.SpendAsync(std::make_shared<UnitCards>("archer", 2)).Result()->Success());

    auto archer = units.GetUnit("archer");
    EXPECT_TRUE(archer->IsUnlocked());
    EXPECT_EQ(archer->Level(), 2);
    EXPECT_EQ(archer->Cards(), 3);
    // Unlock, cards, upgrade and spend raise one event each; the two CanSpend questions raise
    // none.
    EXPECT_EQ(updates, 4);
    // Neither AddAsync nor SpendAsync saves, so the caller has to call Save to keep the changes.
    EXPECT_TRUE(store->Saves.empty());
}

TEST(UnitsProgressTests, OnlyCardsCanBeSpent)
{
    Progress::UnitsProgress units(std::make_shared<Store>(), Table({"archer"}, {"archer"}));
    auto upgrade = std::make_shared<Hollin::Economy::UnitUpgrade>("archer");

    EXPECT_FALSE(units.CanSpend(upgrade));
    // Null is answered with false instead of an error.
    EXPECT_FALSE(units.CanSpend(nullptr));
    // The refusal is carried by the task, so the exception appears when Result is read.
    auto task = units.SpendAsync(upgrade);
    ASSERT_TRUE(task.IsFaulted());
    // A catch block is used instead of EXPECT_THROW because the message is checked too; it names
    // the product type.
    try
    {
        (void)task.Result();
    }
    catch (const Progress::NotImplementedError& e)
    {
        EXPECT_STREQ(e.what(), "product: UnitUpgrade");
    }
    EXPECT_FALSE(units.CanAdd(std::make_shared<Hollin::Economy::EconomyCurrency>("soft", 1)));
    // Random cards have to go through UnpackAsync first, which turns them into UnitCards.
    EXPECT_FALSE(units.CanAdd(std::make_shared<Hollin::Economy::RandUnitCards>(1)));
    EXPECT_TRUE(units.CanAdd(upgrade));
}

// MinUnits and MaxUnits are the smallest and largest number of units that received cards across
// all the seeds. They are exact results, not loose bounds.
struct SpreadCase
{
    int Cards;
    int UnlockedUnits;
    size_t MinUnits;
    size_t MaxUnits;
};

class RandomCardsSpreadTests : public ::testing::TestWithParam<SpreadCase>
{
};

// Over many draws: all the cards arrive, on distinct unlocked units, each chosen unit getting at least one, and
// never on more than five units (nor more than there are cards).
TEST_P(RandomCardsSpreadTests, EveryCardLandsOnAChosenUnlockedUnit)
{
    const auto& param = GetParam();
    std::vector<std::string> ids;
    std::set<std::string> unlocked;
    for (int i = 0; i < 6; ++i)
    {
        ids.push_back("unit" + std::to_string(i));
        // The table always has six units, of which the first UnlockedUnits are open, so cards
        // landing on a locked unit can be noticed.
        if (i < param.UnlockedUnits)
        {
            unlocked.insert(ids.back());
        }
    }
    Progress::UnitsProgress units(std::make_shared<Store>(), Table(ids, unlocked));
    std::set<size_t> touchedCounts;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        // A fixed seed for each round makes every run draw the same way. The 60 rounds together
        // must reach both the smallest and the largest spread.
        Engine::Random::InitState(seed);
        auto random = std::make_shared<Hollin::Economy::RandUnitCards>(param.Cards);
        ASSERT_TRUE(units.CanUnpack(random));
        auto outcome = units.UnpackAsync(random).Result();

        int total = 0;
        std::set<std::string> seen;
        for (const auto& product : outcome)
        {
            ASSERT_NE(std::dynamic_pointer_cast<UnitCards>(product), nullptr);
            EXPECT_TRUE(unlocked.contains(product->Id()));
            // insert reports false for an id already seen, so a unit may appear only once in an
            // outcome.
            EXPECT_TRUE(seen.insert(product->Id()).second);
            EXPECT_GE(product->Amount(), 1);
            total += product->Amount();
        }
        EXPECT_EQ(total, param.Cards);
        touchedCounts.insert(outcome.size());
    }
    // The set is sorted, so its first element is the smallest count and its last the largest.
    EXPECT_EQ(*touchedCounts.begin(), param.MinUnits);
    EXPECT_EQ(*touchedCounts.rbegin(), param.MaxUnits);
}

// The expected pairs are 3 and 5 units, each cut down to the number of cards and of unlocked
// units. 20 cards on 6 units give 3 to 5, 4 cards on 6 units give 3 to 4, and 10 cards on 2 units
// always use both.
INSTANTIATE_TEST_SUITE_P(UnitsProgress, RandomCardsSpreadTests,
                         ::testing::Values(SpreadCase{2, 5, 2, 2}, SpreadCase{10, 2, 2, 2}, SpreadCase{4, 6, 3, 4},
                                           SpreadCase{20, 6, 3, 5}, SpreadCase{1, 1, 1, 1}));

TEST(UnitsProgressTests, RandomCardsNeedAnUnlockedUnit)
{
    Progress::UnitsProgress units(std::make_shared<Store>(), Table({"archer"}, {}));

    // Zero cards need no unit, so they unpack to an empty list even though everything is locked;
    // three cards have nowhere to go and fault the task.
    EXPECT_TRUE(units.UnpackAsync(std::make_shared<Hollin::Economy::RandUnitCards>(0)).Result().empty());
    EXPECT_TRUE(units.CanUnpackNow(std::make_shared<Hollin::Economy::RandUnitCards>(0)));
    EXPECT_FALSE(units.CanUnpackNow(std::make_shared<Hollin::Economy::RandUnitCards>(3)));
    EXPECT_TRUE(units.UnpackAsync(std::make_shared<Hollin::Economy::RandUnitCards>(3)).IsFaulted());
}

TEST(UnitsProgressTests, MergingSumsCardsPerUnitBehindTheOtherProducts)
{
    // Both units are locked, which does not matter for merging.
    Progress::UnitsProgress units(std::make_shared<Store>(), Table({"a", "b"}, {}));
    auto firstA = std::make_shared<UnitCards>("a", 2);
    auto soft = std::make_shared<Hollin::Economy::EconomyCurrency>("soft", 100);
    ProductList source{firstA, soft, std::make_shared<UnitCards>("a", 3), std::make_shared<UnitCards>("b", 1)};

    auto merged = units.TryMerge(source);

    // Products other than cards come first, then one entry per unit in order of first appearance:
    // a with 2 + 3 = 5, then b with 1.
    ASSERT_EQ(merged.size(), 3u);
    // The currency is handed on as the same object.
    EXPECT_EQ(merged[0], soft);
    EXPECT_EQ(merged[1]->Id(), "a");
    EXPECT_EQ(merged[1]->Amount(), 5);
    EXPECT_EQ(merged[2]->Id(), "b");
    EXPECT_EQ(merged[2]->Amount(), 1);
    // The sum sits in a new product; the source cards keep their own amounts.
    EXPECT_EQ(firstA->Amount(), 2);
}
} // namespace
