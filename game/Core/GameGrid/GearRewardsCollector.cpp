/*
 * Turns the reward requests of spawned gears into wallet payments, heals and tower armor. A level
 * start looks up the flights and the fight that were not set, subscribes to the spawner and fills
 * a table from reward type to action; gears spawned after that send their requests here, and those
 * are honoured only in Action. Rewards with a flight run as detached tasks that take effect after
 * it, so their targets are held by Ref and looked up again. Stage starts also fill and empty the
 * wood and metal stocks.
 */
#include "Core/GameGrid/GearRewardsCollector.h"

#include <cmath>
#include <vector>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Health/HealthExtensions.h"
#include "Core/ActionStage/IMoneyFlight.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/FlyingObject/WorldFlyingCurrencySpawner.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Meta/GameplayRewardType.h"
#include "Progress/IGameCurrency.h"
#include "Progress/ILocalWallet.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

namespace Core::GameGrid
{
namespace
{
using Hollin::Economy::EconomyCurrency;

// The task is detached by its caller, so everything it needs comes in by value: the coroutine
// keeps its own copies, while a reference could dangle after the first suspension.
Engine::Task<> FlyThenAdd(Engine::Ref<ActionStage::IMoneyFlight> flight, Engine::Vector3 from,
                          std::shared_ptr<Progress::ILocalWallet> wallet, std::shared_ptr<EconomyCurrency> product)
{
    if (auto* spawner = flight.Get())
    {
        // The product is not moved here, because the payment below still needs it.
        Engine::Task<> show = spawner->Show(from, product);
        co_await show;
    }
    Engine::Task<Hollin::Economy::ResponsePtr> add =
        wallet->Add(std::move(product), std::string(), Hollin::Economy::ResourceAddMode::Default);
    co_await add;
}

// The unit can die or vanish during the flight, so it is fetched again through the Ref after the
// wait. The heal is dropped when it is gone, dead or without health.
Engine::Task<> FlyThenHealUnit(Engine::Ref<FlyingObject::WorldFlyingCurrencySpawner> flight, Engine::Vector3 from,
                               Engine::Ref<ActionStage::Character> unit, std::string type, float amount)
{
    if (auto* spawner = flight.Get(); spawner != nullptr && unit.Get() != nullptr)
    {
        // The last argument stays 1 whatever the amount is, while the tower's flight passes the
        // rounded amount. The heal below uses the unrounded value.
        Engine::Task<> show = spawner->Show(from, unit->GetTransform().Position(), type, 1);
        co_await show;
    }
    auto* target = unit.Get();
    if (target != nullptr && target->IsAlive() && target->GetHealth())
    {
        ActionStage::HealthExtensions::Heal(*target->GetHealth(), amount);
    }
}

Engine::Task<> FlyThenHealTower(Engine::Ref<FlyingObject::WorldFlyingCurrencySpawner> flight, Engine::Vector3 from,
                                Engine::Ref<ActionStage::Tower> tower, std::string type, float amount, bool armor)
{
    if (auto* spawner = flight.Get(); spawner != nullptr && tower.Get() != nullptr)
    {
        Engine::Task<> show =
            spawner->Show(from, tower->GetTransform().Position(), type, static_cast<int>(std::nearbyint(amount)));
        co_await show;
    }
    // The pointer is read again because the tower may have been destroyed while the icons were
    // flying.
    auto* target = tower.Get();
    if (target == nullptr)
    {
        co_return;
    }
    // Armor is added without asking whether the tower is dead; only the health heal depends on
    // that.
    if (armor)
    {
        target->HealArmor(amount);
    }
    else if (!target->IsDead())
    {
        target->HealHealth(amount);
    }
}
} // namespace

void GearRewardsCollector::Construct(std::shared_ptr<GearSpawner> gearsSpawner,
                                     std::shared_ptr<Progress::ILocalWallet> wallet,
                                     std::shared_ptr<IGridPointsManager> pointsManager,
                                     std::shared_ptr<BoardCamera> boardCamera, Engine::Runtime& runtime)
{
    _boardCamera = std::move(boardCamera);
    _gearsSpawner = std::move(gearsSpawner);
    _wallet = std::move(wallet);
    _pointsManager = std::move(pointsManager);
    _runtime = &runtime;
}

void GearRewardsCollector::Setup(ActionStage::IMoneyFlight* moneyCurrencySpawner,
                                 FlyingObject::WorldFlyingCurrencySpawner* otherSpawner)
{
    _moneyCurrencySpawner = moneyCurrencySpawner;
    _otherSpawner = otherSpawner;
}

void GearRewardsCollector::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    // The flights live in the level's screen scene and the fight beside the board: the ones set in the scene win,
    // otherwise the loaded ones are taken, as the fight takes its coin flight.
    auto& runtime = *_runtime;
    if (!_moneyCurrencySpawner)
    {
        auto flights = runtime.FindObjectsOfType<ActionStage::IMoneyFlight>(false);
        _moneyCurrencySpawner = flights.empty() ? nullptr : flights.front();
    }
    if (!_otherSpawner)
    {
        auto flights = runtime.FindObjectsOfType<FlyingObject::WorldFlyingCurrencySpawner>(false);
        _otherSpawner = flights.empty() ? nullptr : flights.front();
    }
    if (!_fightView)
    {
        auto fights = runtime.FindObjectsOfType<ActionStage::FightView>(true);
        _fightView = fights.empty() ? nullptr : fights.front();
    }
    if (!_subscribed)
    {
        // The flag keeps a repeated level start from subscribing again.
        _spawnedSubscription = _gearsSpawner->Spawned.Subscribe(this, [this](GearItem& gear) { OnSpawned(gear); });
        _subscribed = true;
    }
    using Meta::GameplayRewardType;
    auto pay = [this](GearItem& gear, const Meta::GameplayRewardData& reward) { PayCurrency(gear, reward); };
    // emplace leaves an existing key untouched, so the table is emptied first and every start
    // rebuilds its entries.
    _collectActions.clear();
    _collectActions.emplace(GameplayRewardType::Wood, pay);
    _collectActions.emplace(GameplayRewardType::Metal, pay);
    _collectActions.emplace(GameplayRewardType::Money, pay);
    _collectActions.emplace(GameplayRewardType::HealUnit, [this](GearItem& gear, const Meta::GameplayRewardData& reward)
                            { HealUnits(gear, reward); });
    _collectActions.emplace(GameplayRewardType::HealBase, [this](GearItem& gear, const Meta::GameplayRewardData& reward)
                            { HealBase(gear, reward, false); });
    _collectActions.emplace(GameplayRewardType::ArmorBase,
                            [this](GearItem& gear, const Meta::GameplayRewardData& reward)
                            { HealBase(gear, reward, true); });
}

Engine::Vector3 GearRewardsCollector::FlightStart(GearItem& gear) const
{
    return _boardCamera->ToMainWorld(gear.RewardRoot()->Position());
}

void GearRewardsCollector::OnSpawned(GearItem& gear)
{
    // GearSpawner raises Spawned for the gears of the offer row but not for the main gear, so the
    // main gear's requests are not hooked up here.
    gear.RewardRequested.Add(this, &GearRewardsCollector::OnRewardRequested);
}

void GearRewardsCollector::AddCurrency(const std::string& currency, int amount)
{
    // The amount may be negative, which is how the leftover stocks are taken out between waves.
    _wallet
        ->Add(std::make_shared<EconomyCurrency>(currency, amount, false), std::string(),
              Hollin::Economy::ResourceAddMode::Default)
        .Forget();
}

void GearRewardsCollector::OnStageStart(GameLoop::GameplayStage stage,
                                        const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    // Stored before any payment, since OnRewardRequested decides by this value whether a request
    // counts.
    _currentStage = stage;
    const std::string stocks[] = {std::string(Meta::GameplayRewardType::Wood),
                                  std::string(Meta::GameplayRewardType::Metal)};
    if (stage == GameLoop::GameplayStage::Action)
    {
        const auto gears = PointsManagerExtensions::GetItems<GearItem>(*_pointsManager);
        for (const auto& currency : stocks)
        {
            int sum = 0;
            for (auto* gear : gears)
            {
                if (gear->HasConfig() && gear->GetReward().Type == currency)
                {
                    // Each amount is truncated before it is added: gears with 2.9 and 1.5 give 2 +
                    // 1 = 3, not 4. A reward collected during the fight is rounded in PayCurrency
                    // instead.
                    sum += static_cast<int>(std::trunc(gear->GetReward().Amount));
                }
            }
            AddCurrency(currency, sum);
        }
        return;
    }
    // The first stage start other than Action only sets the flag, so what the wallet holds before
    // the first wave is kept. Later ones remove the leftover by adding its negative: a stock of 7
    // gets -7 and ends at 0.
    if (_firstWaveCompleted)
    {
        for (const auto& currency : stocks)
        {
            AddCurrency(currency, -_wallet->GetCurrency(currency)->Amount());
        }
    }
    _firstWaveCompleted = true;
}

void GearRewardsCollector::OnRewardRequested(GearItem& gear)
{
    // Requests outside Action are dropped, not kept for the next fight.
    if (_currentStage != GameLoop::GameplayStage::Action)
    {
        return;
    }
    CollectReward(gear, gear.Config().Reward);
}

void GearRewardsCollector::CollectReward(GearItem& gear, const Meta::GameplayRewardData& reward)
{
    // The stage is not checked here, so a caller that comes directly, past OnRewardRequested, is
    // paid in any stage. A type missing from the table is logged and pays nothing.
    auto action = _collectActions.find(reward.Type);
    if (action == _collectActions.end())
    {
        Engine::Log::Warning("Unknown reward type: " + reward.Type);
        return;
    }
    // A standard exception thrown by the action is logged and stops here, so it does not travel
    // back to the gear that raised the request.
    try
    {
        action->second(gear, reward);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(error.what());
    }
}

void GearRewardsCollector::PayCurrency(GearItem& gear, const Meta::GameplayRewardData& reward)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 pays 2 and 3.5 pays 4.
    const int amount = static_cast<int>(std::nearbyint(reward.Amount));
    auto product = std::make_shared<EconomyCurrency>(reward.Type, amount, false);
    // Only Money waits for a flight; the other currencies routed here are added at once.
    if (reward.Type == Meta::GameplayRewardType::Money)
    {
        FlyThenAdd(_moneyCurrencySpawner, FlightStart(gear), _wallet, std::move(product)).Forget();
        return;
    }
    _wallet->Add(std::move(product), std::string(), Hollin::Economy::ResourceAddMode::Default).Forget();
}

void GearRewardsCollector::HealUnits(GearItem& gear, const Meta::GameplayRewardData& reward)
{
    const auto from = FlightStart(gear);
    // The loop walks its own list of Refs, so characters that come or go meanwhile do not disturb
    // it; one already gone yields null and is skipped.
    const std::vector<Engine::Ref<ActionStage::Character>> units = ActionStage::Character::All().Snapshot();
    for (const auto& unit : units)
    {
        auto* character = unit.Get();
        if (character != nullptr && character->Team() == ActionStage::Team::Allies)
        {
            // The amount is not shared out: a reward of 10 with three allies on the field starts
            // three flights and passes 10 to each heal.
            FlyThenHealUnit(_otherSpawner, from, unit, reward.Type, reward.Amount).Forget();
        }
    }
}

void GearRewardsCollector::HealBase(GearItem& gear, const Meta::GameplayRewardData& reward, bool armor)
{
    auto* fight = _fightView.Get();
    // Without a fight or an ally tower the reward is lost: nothing flies and nothing is kept for
    // later.
    if (fight == nullptr || fight->AllyTower() == nullptr)
    {
        return;
    }
    FlyThenHealTower(_otherSpawner, FlightStart(gear), Engine::Ref<ActionStage::Tower>(fight->AllyTower()), reward.Type,
                     reward.Amount, armor)
        .Forget();
}
} // namespace Core::GameGrid
