/*
 * Declares the component that owns the course of a fight and links the stage loop, the towers, the
 * shop and the wallet. Services come in through Construct and towers through SetTowers; both must
 * happen before the listener calls, which then drive everything else. _isRunning tells whether the
 * fight is still open, while _hasSpawnRoutine tells whether Stop has anything to clean up, and the
 * two change at different moments.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/ActionStage/IFightSpawner.h"
#include "Core/ActionStage/IMoneyFlight.h"
#include "Core/ActionStage/SpawnEnemyEntry.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Meta/BaseStats.h"
#include "Meta/ILevelWaveSettings.h"
#include "Meta/PlayerUnitMeta.h"
#include "Meta/UnitsMeta.h"
#include "Progress/ILocalWallet.h"
#include "Progress/ITalentsProgress.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/EventView.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"

namespace Engine
{
class Runtime;
}

namespace Core::ActionStage
{
// The fight of every Action stage: sets up both towers, brings the wave's enemies out of the enemy tower one by
// one, spawns the allies the shop sells, and ends the wave when a tower falls.
class FightView : public Engine::DI::Injectable<FightView>,
                  public GameLoop::ILevelStartListener,
                  public GameLoop::IStageStartListener
{
public:
    // The spawner, units, skins and runtime are used without a check and must be given. The other
    // services may be null: the code then skips their step or uses a default.
    void Construct(std::shared_ptr<IFightSpawner> spawner, std::shared_ptr<Meta::UnitsMeta> unitsMeta,
                   std::shared_ptr<GameLoop::GameplayStatePublisher> statePublisher,
                   std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                   std::shared_ptr<Configs::CharacterSkinsConfig> skinsConfigs,
                   std::shared_ptr<Meta::BaseStats> baseStats, std::shared_ptr<Progress::ILocalWallet> wallet,
                   std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                   std::shared_ptr<GamePauser::IGamePauser> gamePauser, Engine::Runtime& runtime);
    // Both towers must be set before the first Action stage, which dereferences them at once.
    void SetTowers(Engine::Ref<Tower> enemy, Engine::Ref<Tower> ally)
    {
        _enemy = std::move(enemy);
        _ally = std::move(ally);
    }

    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    [[nodiscard]] int Order() const override { return 0; }
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;

    [[nodiscard]] Tower* AllyTower() const { return _ally.Get(); }
    // Holds enemy spawning only.
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    // True from the start of an Action stage until the first tower falls, so it is already false
    // while a won wave is being paid.
    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    // False, spawning nothing, while no fight runs: a caller that has taken a price gives it back then.
    bool SpawnAlly(const Meta::PlayerUnitMeta& meta);
    // Ends the spawning and destroys all characters. It does nothing when no spawn routine is
    // remembered, so repeated calls are harmless, and it does not raise Ended.
    void Stop();

    [[nodiscard]] Engine::EventView<> AllySpawned() { return _allySpawned; }
    // Raised at once on a loss. On a win it comes only after the payout, the delay and the stage
    // change, and only if the view still exists.
    [[nodiscard]] Engine::EventView<> Ended() { return _ended; }

private:
    [[nodiscard]] float TalentValue(std::string_view id, float fallback) const;
    void InitTalentMultipliers();
    void StartEnemySpawn(const std::shared_ptr<Meta::ILevelWaveSettings>& wave);
    Engine::Routine SpawnLoop(std::shared_ptr<Meta::ILevelWaveSettings> settings);
    Engine::Routine WaitForSeconds(float time);
    [[nodiscard]] static size_t ChooseEnemy(const std::vector<SpawnEnemyEntry>& list);
    void SpawnEnemy(const std::string& id);
    // Static because it works on the registry of all characters, not on a list of this view.
    static void ClearAllCharacters();
    void OnDied(Tower& tower);
    static Engine::Task<> WinWave(Engine::Ref<FightView> self, int reward, Engine::Vector3 towerPosition);

    Engine::Event<> _allySpawned;
    Engine::Event<> _ended;
    Engine::Ref<Tower> _enemy;
    Engine::Ref<Tower> _ally;
    std::shared_ptr<IFightSpawner> _spawner;
    std::shared_ptr<Meta::UnitsMeta> _unitsMeta;
    std::shared_ptr<GameLoop::GameplayStatePublisher> _statePublisher;
    std::shared_ptr<GameLoop::GameplayLoopController> _loopController;
    std::shared_ptr<Configs::CharacterSkinsConfig> _skinsConfigs;
    std::shared_ptr<Meta::BaseStats> _baseStats;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    std::shared_ptr<Progress::ITalentsProgress> _talentsProgress;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    // Not owned; OnGameStart needs it to find the money flight.
    Engine::Runtime* _runtime = nullptr;
    Engine::Ref<IMoneyFlight> _moneyCurrencySpawner;
    Engine::RoutineHandle _spawnRoutine;
    // Set from the start of a spawn routine until Stop forgets it, also once the routine has ended.
    bool _hasSpawnRoutine = false;
    // Kept after the stage has started because the reward is read from it only when the enemy
    // tower falls.
    std::shared_ptr<Meta::ILevelWaveSettings> _currentWave;
    // Handed to units at their Init. A value of 1 leaves the unit's own stats unchanged.
    float _enemySpeedMlp = 1.0f;
    float _allySpeedMlp = 1.0f;
    float _allyHpMlp = 1.0f;
    float _allyDmgMlp = 1.0f;
    // Separate from the game pauser: it holds back the next spawn but does not stop the time
    // between spawns from running.
    bool _isPaused = false;
    bool _isRunning = false;
};
} // namespace Core::ActionStage
