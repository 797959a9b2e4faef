#pragma once

#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/IMoneyFlight.h"
#include "Core/FlyingObject/WorldFlyingCurrencySpawner.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Progress/ILocalWallet.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Core/GameLoop/GameplayStage.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Meta/GameplayRewardData.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Engine
{
class Runtime;
}

namespace Core::GameGrid
{
class GearItem;

// Pays the gears' rewards: in-level currencies into the wallet, heals of the allies and the player's tower, and the
// tower's armor; also the one-time "wood" and "metal" payment of every Action start.
class GearRewardsCollector : public Engine::DI::Injectable<GearRewardsCollector>,
                             public GameLoop::ILevelStartListener,
                             public GameLoop::IStageStartListener
{
public:
    using CollectAction = std::function<void(GearItem&, const Meta::GameplayRewardData&)>;

    void Construct(std::shared_ptr<GearSpawner> gearsSpawner, std::shared_ptr<Progress::ILocalWallet> wallet,
                   std::shared_ptr<IGridPointsManager> pointsManager, std::shared_ptr<BoardCamera> boardCamera,
                   Engine::Runtime& runtime);
    // The flying icons (either may be absent: the payment then happens at once) and the fight the heals reach.
    void Setup(ActionStage::IMoneyFlight* moneyCurrencySpawner, FlyingObject::WorldFlyingCurrencySpawner* otherSpawner);
    void SetFightView(ActionStage::FightView* fightView) { _fightView = fightView; }

    [[nodiscard]] int Order() const override { return -10; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;
    void OnRewardRequested(GearItem& gear);
    void CollectReward(GearItem& gear, const Meta::GameplayRewardData& reward);

private:
    void OnSpawned(GearItem& gear);
    // Where the flights of the gear's reward start, in the main camera's world.
    [[nodiscard]] Engine::Vector3 FlightStart(GearItem& gear) const;
    void AddCurrency(const std::string& currency, int amount);
    void PayCurrency(GearItem& gear, const Meta::GameplayRewardData& reward);
    void HealUnits(GearItem& gear, const Meta::GameplayRewardData& reward);
    void HealBase(GearItem& gear, const Meta::GameplayRewardData& reward, bool armor);

    Engine::Ref<ActionStage::IMoneyFlight> _moneyCurrencySpawner;
    Engine::Ref<FlyingObject::WorldFlyingCurrencySpawner> _otherSpawner;
    std::map<std::string, CollectAction, std::less<>> _collectActions;
    std::shared_ptr<GearSpawner> _gearsSpawner;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    Engine::Ref<ActionStage::FightView> _fightView;
    std::shared_ptr<IGridPointsManager> _pointsManager;
    std::shared_ptr<BoardCamera> _boardCamera;
    Engine::Runtime* _runtime = nullptr;
    GameLoop::GameplayStage _currentStage = GameLoop::GameplayStage::Prepare;
    bool _firstWaveCompleted = false;
    Engine::Subscription _spawnedSubscription;
    bool _subscribed = false;
};
} // namespace Core::GameGrid
