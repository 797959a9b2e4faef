/*
 * Gives a test a working economy in one object: constructing EconomyTestWorld reads the unit and
 * talent tables, builds the progress managers over in-memory records and joins them in a
 * ProductsService, on which the EconomyService is built. A test then acts through the services or
 * managers, reads balances with Amount and counts writes with SaveCount. Rewarded videos are
 * opt-in: with the constructor flag set, a ScriptedVideoManager joins the manager list, and a
 * spend on it stays pending until the test calls Finish.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/FailedEconomyResponse.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/MetaJson.h"
#include "Progress/TalentsProgress.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/MemoryRepository.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Testing
{
// Stands in for the ads module's rewarded-video manager: ready or not, and a video that ends when the test says.
class ScriptedVideoManager final : public Hollin::Economy::AbstractProductManager<Hollin::Economy::RewardedVideo>
{
public:
    bool Ready = true;
    int Shown = 0;
    // One source serves the manager for its whole life, so each spend hands out a task of this
    // same source and a single Finish settles them.
    Engine::TaskCompletionSource<Hollin::Economy::ResponsePtr> Video;

    [[nodiscard]] bool CanAdd(const Hollin::Economy::ProductPtr& /*product*/) override { return false; }
    void Save() override {}

    // Ends the pending video. An unrewarded video is still a normal result carrying a failed
    // response, not a faulted task, so the awaiting code sees an answer in both cases.
    void Finish(bool rewarded)
    {
        Video.SetResult(rewarded ? Hollin::Economy::CompletedEconomyResponse::Make()
                                 : Hollin::Economy::FailedEconomyResponse::Make());
    }

protected:
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    AddInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> /*product*/,
                Hollin::Economy::ResourceAddMode /*mode*/) override
    {
        // Not a coroutine, so this leaves the call itself as an exception instead of arriving
        // through the returned task.
        throw std::logic_error("Resource of type RewardedVideo can't be added");
    }
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Hollin::Economy::RewardedVideo>& /*product*/) override
    {
        return Ready;
    }
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Hollin::Economy::RewardedVideo> /*product*/) override
    {
        // Counted when the spend starts, so a test can see that the video was shown before it
        // calls Finish.
        ++Shown;
        return Video.GetTask();
    }
};

// The saved progress managers over memory repositories, wired into a products service and an economy service
// in the order the game binds them. Currencies: "soft" (100, soft cap 1000) and "hard" (10, no cap). Units:
// "archer" and "knight" unlocked by the table, "mage" locked. Talents: "base-hp" (Percent) and "start-money"
// (Value).
struct EconomyTestWorld
{
    explicit EconomyTestWorld(bool withVideoManager = false)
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
        // The values of "base-hp" do not rise steadily: 10, then 25, then -150, so reaching the
        // last level gives a test a negative percentage. "start-money" has a single level and is
        // at its maximum after one step.
        Talents = Meta::MetaJson::ReadTalentsMeta(nlohmann::ordered_json::parse(R"({
            "talents": [
                {"id": "base-hp", "name": "Health", "rarity": 0, "value_type": 0, "max_level": 3,
                 "stats_by_level": [{"level": 1, "value": 10, "weight": 1}, {"level": 2, "value": 25, "weight": 1},
                                    {"level": 3, "value": -150, "weight": 1}]},
                {"id": "start-money", "name": "Money", "rarity": 0, "value_type": 1, "max_level": 1,
                 "stats_by_level": [{"level": 1, "value": 10, "weight": 1}]}
            ]
        })"));

        // The record repositories come from member initializers, which run before this body, so
        // they already exist here. The config and the two tables have to be filled above, because
        // the managers take them now.
        Wallet = std::make_shared<Progress::Wallet>(WalletRecords, Currencies);
        UnitsProgress = std::make_shared<Progress::UnitsProgress>(UnitRecords, Units);
        TalentsProgress = std::make_shared<Progress::TalentsProgress>(TalentRecords, Talents);

        Hollin::Economy::ProductManagerList managers{Wallet, UnitsProgress, TalentsProgress};
        // Without the flag no manager for RewardedVideo is in the list and Videos stays null, so
        // tests that touch Videos must pass true.
        if (withVideoManager)
        {
            Videos = std::make_shared<ScriptedVideoManager>();
            managers.push_back(Videos);
        }
        // Goes in last, behind the video manager when there is one, to keep the binding order of
        // the game.
        managers.push_back(std::make_shared<Hollin::Economy::AnalyticsOnlyProductManager>());
        // UnitsProgress plays three parts with one instance: manager, unpacker and merger. The
        // wallet manages and merges, while talents are managed but neither unpacked nor merged.
        Products = std::make_shared<Hollin::Economy::ProductsService>(
            managers, Hollin::Economy::ProductUnpackerList{UnitsProgress},
            Hollin::Economy::ProductMergerList{Wallet, UnitsProgress},
            std::make_shared<Hollin::Economy::ResourceSorter>());
        Economy = std::make_shared<Hollin::Economy::EconomyService>(Products);
    }

    // The looked-up currency is used without a check, so pass one of the configured ids, "soft" or
    // "hard".
    [[nodiscard]] int Amount(const std::string& id) const { return Wallet->GetCurrency(id)->Amount(); }
    // Adds up the saves of all three repositories, so it tells that something was written but not
    // where. Compare the value before and after a step to see whether that step saved.
    [[nodiscard]] size_t SaveCount() const
    {
        return WalletRecords->Saves.size() + UnitRecords->Saves.size() + TalentRecords->Saves.size();
    }

    std::shared_ptr<Meta::CurrencyConfig> Currencies;
    std::shared_ptr<Meta::UnitsMeta> Units;
    std::shared_ptr<Meta::TalentsMeta> Talents;
    std::shared_ptr<MemoryRepository<Progress::SavedCurrency>> WalletRecords =
        std::make_shared<MemoryRepository<Progress::SavedCurrency>>();
    std::shared_ptr<MemoryRepository<Progress::SavedUnit>> UnitRecords =
        std::make_shared<MemoryRepository<Progress::SavedUnit>>();
    std::shared_ptr<MemoryRepository<Progress::SavedTalent>> TalentRecords =
        std::make_shared<MemoryRepository<Progress::SavedTalent>>();
    std::shared_ptr<Progress::Wallet> Wallet;
    std::shared_ptr<Progress::UnitsProgress> UnitsProgress;
    std::shared_ptr<Progress::TalentsProgress> TalentsProgress;
    std::shared_ptr<ScriptedVideoManager> Videos;
    std::shared_ptr<Hollin::Economy::ProductsService> Products;
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;
};
} // namespace Testing
