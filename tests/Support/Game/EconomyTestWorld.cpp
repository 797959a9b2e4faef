/*
 * Builds a small working economy for tests out of real progress managers and records kept in
 * memory. Both constructors first settle the tables and the optional video manager, then call
 * Wire, which creates the managers over them and hands those to the products service and the
 * economy service. Talents and videos may be null, and Wire then leaves their managers out.
 */
#include "Support/Game/EconomyTestWorld.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/MetaJson.h"

namespace Testing
{
EconomyTestWorld::EconomyTestWorld(bool withVideoManager)
{
    Currencies = std::make_shared<Meta::CurrencyConfig>(std::vector<Meta::CurrencyMeta>{
        Meta::CurrencyMeta("soft", 100, {}, {Meta::CapSettings(Meta::CurrencyCap::Soft, 1000)}, 0),
        Meta::CurrencyMeta("hard", 10, {}, {}, 0)});
    Units = Meta::MetaJson::ReadUnitsMeta(nlohmann::ordered_json::parse(R"({
        "player_units": [
            {"id": "archer", "name": "Archer", "description": "", "is_unlocked": true, "levels": []},
            {"id": "knight", "name": "Knight", "description": "", "is_unlocked": true, "levels": []},
            {"id": "mage", "name": "Mage", "description": "", "is_unlocked": false, "levels": []}
        ],
        "enemy_units": []
    })"));
    // The values of base-hp do not simply rise: 10 at level 1, 25 at level 2, then -150 at level
    // 3, which gives tests a negative stat.
    Talents = Meta::MetaJson::ReadTalentsMeta(nlohmann::ordered_json::parse(R"({
        "talents": [
            {"id": "base-hp", "name": "Health", "rarity": 0, "value_type": 0, "max_level": 3,
             "stats_by_level": [{"level": 1, "value": 10, "weight": 1}, {"level": 2, "value": 25, "weight": 1},
                                {"level": 3, "value": -150, "weight": 1}]},
            {"id": "start-money", "name": "Money", "rarity": 0, "value_type": 1, "max_level": 1,
             "stats_by_level": [{"level": 1, "value": 10, "weight": 1}]}
        ]
    })"));
    // Has to be decided before Wire runs, since Wire looks at Videos to choose the managers; with
    // false it stays null.
    if (withVideoManager)
    {
        Videos = std::make_shared<ScriptedVideoManager>();
    }
    Wire();
}

// Takes shared ownership of the given tables. The caller keeps its own pointer to the video
// manager and can go on scripting it after the world is built.
EconomyTestWorld::EconomyTestWorld(std::shared_ptr<Meta::CurrencyConfig> currencies,
                                   std::shared_ptr<Meta::UnitsMeta> units, std::shared_ptr<Meta::TalentsMeta> talents,
                                   std::shared_ptr<ScriptedVideoManager> videos)
    : Currencies(std::move(currencies)), Units(std::move(units)), Talents(std::move(talents)), Videos(std::move(videos))
{
    Wire();
}

// Relies on the record repositories, which their member initializers have already created by the
// time a constructor body runs.
void EconomyTestWorld::Wire()
{
    Wallet = std::make_shared<Progress::Wallet>(WalletRecords, Currencies);
    UnitsProgress = std::make_shared<Progress::UnitsProgress>(UnitRecords, Units);
    // The list has three managers at the least (wallet, units, analytics) and five when talents
    // and videos are both present. The optional ones are inserted between units and analytics.
    Hollin::Economy::ProductManagerList managers{Wallet, UnitsProgress};
    if (Talents)
    {
        TalentsProgress = std::make_shared<Progress::TalentsProgress>(TalentRecords, Talents);
        managers.push_back(TalentsProgress);
    }
    if (Videos)
    {
        managers.push_back(Videos);
    }
    managers.push_back(std::make_shared<Hollin::Economy::AnalyticsOnlyProductManager>());
    // The units progress is passed in three roles, as manager, unpacker and merger, and the wallet
    // in two, as manager and merger. They are the same objects each time, so a change made through
    // one role shows in the others.
    Products = std::make_shared<Hollin::Economy::ProductsService>(
        managers, Hollin::Economy::ProductUnpackerList{UnitsProgress},
        Hollin::Economy::ProductMergerList{Wallet, UnitsProgress}, std::make_shared<Hollin::Economy::ResourceSorter>());
    Economy = std::make_shared<Hollin::Economy::EconomyService>(Products);
}
} // namespace Testing
