/*
 * Runs a fight from the start of the stage to the payout. OnGameStart empties the field and reads
 * the talent multipliers; the Action stage then arms both towers with OnDied as their callback and
 * starts a routine that brings out the wave's enemies in random order. The first fall clears
 * _isRunning and so decides the fight: a loss is published at once, while a win clears the field
 * and leaves the money, the delay and the stage change to WinWave. A stage other than Action hides
 * the view and calls Stop.
 */
#include "Core/ActionStage/FightView.h"

#include <cmath>

#include "Core/ActionStage/Characters/Character.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "Hollin/Utils/Math/BoundsExtensions.h"
#include "Meta/TalentId.h"
#include "Progress/TalentsProgressExtensions.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Math/Quaternion.h"
#include "engine/Random/Random.h"
#include "engine/Routines/Wait.h"

namespace Core::ActionStage
{
namespace
{
constexpr int kWonWaveDelayMs = 1500;

// Gives a random point inside the bounds of the tower's spawn area, or the tower's own position
// when it has no area.
Engine::Vector3 SpawnPoint(const Tower& tower)
{
    Engine::BoxCollider* area = tower.CharacterSpawnArea();
    if (area == nullptr)
    {
        return tower.GetTransform().Position();
    }
    return Hollin::Utils::BoundsExtensions::GetRandomPointInside(area->GetBounds());
}
} // namespace

void FightView::Construct(std::shared_ptr<IFightSpawner> spawner, std::shared_ptr<Meta::UnitsMeta> unitsMeta,
                          std::shared_ptr<GameLoop::GameplayStatePublisher> statePublisher,
                          std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                          std::shared_ptr<Configs::CharacterSkinsConfig> skinsConfigs,
                          std::shared_ptr<Meta::BaseStats> baseStats, std::shared_ptr<Progress::ILocalWallet> wallet,
                          std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                          std::shared_ptr<GamePauser::IGamePauser> gamePauser, Engine::Runtime& runtime)
{
    _spawner = std::move(spawner);
    _unitsMeta = std::move(unitsMeta);
    _statePublisher = std::move(statePublisher);
    _loopController = std::move(loopController);
    _skinsConfigs = std::move(skinsConfigs);
    _baseStats = std::move(baseStats);
    _wallet = std::move(wallet);
    _talentsProgress = std::move(talentsProgress);
    _gamePauser = std::move(gamePauser);
    _runtime = &runtime;
}

// The fallback covers both a missing talents service and a talent without a gameplay value, so
// callers pass the neutral value: 1 for a factor, 0 for armor.
float FightView::TalentValue(std::string_view id, float fallback) const
{
    float value = 0.0f;
    if (_talentsProgress && Progress::TalentsProgressExtensions::TryGetGameplayValue(*_talentsProgress, id, value))
    {
        return value;
    }
    return fallback;
}

// Read once per level, so a talent gained later changes the units only from the next OnGameStart.
// Base health, armor and round money are looked up at each use instead.
void FightView::InitTalentMultipliers()
{
    _enemySpeedMlp = TalentValue(Meta::TalentId::EnemySpeedMlp, 1.0f);
    _allySpeedMlp = TalentValue(Meta::TalentId::UnitSpeedMlp, 1.0f);
    _allyHpMlp = TalentValue(Meta::TalentId::UnitHealthMlp, 1.0f);
    _allyDmgMlp = TalentValue(Meta::TalentId::UnitDamageMlp, 1.0f);
}

void FightView::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    // Looked up anew for each level. Without a flight in the scene the reference stays empty and
    // WinWave pays without the show.
    auto flights = _runtime->FindObjectsOfType<IMoneyFlight>(false);
    _moneyCurrencySpawner = flights.empty() ? nullptr : flights.front();
    GetGameObject().SetActive(false);
    ClearAllCharacters();
    InitTalentMultipliers();
}

void FightView::OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave)
{
    if (stage == GameLoop::GameplayStage::Action)
    {
        // The wave and the running flag must be set before StartEnemySpawn, which can end the
        // fight on the spot: OnDied returns early while _isRunning is false and takes the reward
        // from _currentWave.
        _currentWave = wave;
        _isRunning = true;
        GetGameObject().SetActive(true);
        StartEnemySpawn(wave);
        return;
    }
    GetGameObject().SetActive(false);
    Stop();
}

void FightView::StartEnemySpawn(const std::shared_ptr<Meta::ILevelWaveSettings>& wave)
{
    const float hpFactor = TalentValue(Meta::TalentId::BaseHp, 1.0f);
    const float armor = TalentValue(Meta::TalentId::StartArmor, 0.0f);
    // The towers keep this callback until their next StartBattle, so the view has to outlive every
    // hit they can still take.
    auto onDied = [this](Tower& tower) { OnDied(tower); };
    Tower& ally = *_ally;
    Tower& enemy = *_enemy;
    // The talent scales the configured base health: a factor of 1.2 on 100 gives 120. Only the
    // ally tower starts with armor.
    ally.StartBattle(hpFactor * (_baseStats ? _baseStats->PlayerBaseHp() : 0.0f), armor, Team::Allies, onDied);
    enemy.StartBattle(wave ? wave->EnemyBaseHealth() : 0.0f, 0.0f, Team::Enemies, onDied);
    // A loss does not stop the routine, so one from the previous fight may still be remembered
    // here.
    StopRoutine(_spawnRoutine);
    _spawnRoutine = StartRoutine(SpawnLoop(wave));
    _hasSpawnRoutine = true;
    // A tower with nothing to lose could never fall, and the wave could never be won.
    if (enemy.IsDead())
    {
        OnDied(enemy);
    }
}

Engine::Routine FightView::SpawnLoop(std::shared_ptr<Meta::ILevelWaveSettings> settings)
{
    // A working copy: the counts are run down as enemies come out, and the wave settings stay as
    // they are.
    std::vector<SpawnEnemyEntry> list;
    int total = 0;
    if (settings)
    {
        for (const auto& enemy : settings->Enemies())
        {
            list.push_back({enemy.EnemyId, enemy.Count});
            total += enemy.Count;
        }
    }
    // An empty wave ends here, before the division by total. Its tower still has to be brought
    // down.
    if (total <= 0)
    {
        co_return;
    }
    // Spreads the wave evenly over the spawn time: 10 enemies in 20 seconds gives one every 2
    // seconds.
    const float timePerEnemy = settings->MaxSpawnTime() / static_cast<float>(total);
    co_yield Engine::Wait::Seconds{settings->StartDelay()};
    while (total > 0)
    {
        while (_isPaused)
        {
            co_yield Engine::Wait::Frame{};
        }
        const size_t index = ChooseEnemy(list);
        SpawnEnemy(list[index].Id);
        --list[index].Count;
        --total;
        // Used-up entries leave the list, and total falls in step with the counts, so the list
        // still holds an enemy to choose whenever the loop goes round.
        if (list[index].Count <= 0)
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
        Engine::Routine wait = WaitForSeconds(timePerEnemy);
        co_yield std::move(wait);
    }
}

// Counts frame time by hand so that the wait stands still while the game pauser reports a pause.
// SetPaused does not stop this count; SpawnLoop checks it before the next enemy.
Engine::Routine FightView::WaitForSeconds(float time)
{
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        while (_gamePauser && _gamePauser->IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::Wait::Frame{};
    }
}

// Weights each id by how many of it are left. With counts 3 and 1, draws 0 to 2 take the first
// entry; a draw of 3 is reduced to 0 by the first and falls to the second.
size_t FightView::ChooseEnemy(const std::vector<SpawnEnemyEntry>& list)
{
    int sum = 0;
    for (const auto& entry : list)
    {
        sum += entry.Count;
    }
    int r = Engine::Random::Range(0, sum);
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (r < list[i].Count)
        {
            return i;
        }
        r -= list[i].Count;
    }
    return 0;
}

void FightView::SpawnEnemy(const std::string& id)
{
    // After a loss the spawn routine goes on until Stop or the next fight, and this check keeps it
    // from adding enemies to a decided fight.
    if (!_isRunning)
    {
        return;
    }
    const Configs::CharacterSkin& skin = _skinsConfigs->GetEnemySkin(id);
    Tower& enemyTower = *_enemy;
    Engine::GameObject& object = _spawner->Spawn(*skin.Prefab, SpawnPoint(enemyTower), Engine::Quaternion::Identity());
    const Meta::UnitMeta& meta = _unitsMeta->GetEnemyUnit(id);
    // The prefab must carry a Character on its root object. Enemies take only a speed factor from
    // the talents; their health and damage factors stay at 1.
    object.GetComponent<Character>()->Init(Team::Enemies, meta, *_ally, skin, _enemySpeedMlp, 1.0f, 1.0f);
}

bool FightView::SpawnAlly(const Meta::PlayerUnitMeta& meta)
{
    if (!_isRunning)
    {
        return false;
    }
    const Configs::CharacterSkin& skin = _skinsConfigs->GetPlayerSkin(meta.Meta.Id);
    Tower& allyTower = *_ally;
    Engine::GameObject& object = _spawner->Spawn(*skin.Prefab, SpawnPoint(allyTower), Engine::Quaternion::Identity());
    object.GetComponent<Character>()->Init(Team::Allies, meta.Meta, *_enemy, skin, _allySpeedMlp, _allyHpMlp,
                                           _allyDmgMlp);
    // Raised after Init, so listeners meet a unit that already has its team, stats and target.
    _allySpawned.Raise();
    return true;
}

void FightView::Stop()
{
    // A routine that has already brought out the whole wave still counts: a won wave clears the field either way.
    if (!_hasSpawnRoutine)
    {
        return;
    }
    StopRoutine(_spawnRoutine);
    _spawnRoutine.Reset();
    _hasSpawnRoutine = false;
    ClearAllCharacters();
}

void FightView::ClearAllCharacters()
{
    // Iterates over a snapshot, so the registry may change while units are being destroyed.
    // Entries whose unit is already gone are skipped.
    const std::vector<Engine::Ref<Character>> all = Character::All().Snapshot();
    for (const auto& entry : all)
    {
        if (Character* unit = entry.Get())
        {
            Engine::Object::Destroy(&unit->GetGameObject());
        }
    }
    Character::All().clear();
}

void FightView::OnDied(Tower& tower)
{
    // Once a fight is decided, a later fall (allies toppling the enemy tower after a loss, a shot still in flight
    // after a win) must not pay or move the stage loop again.
    if (!_isRunning)
    {
        return;
    }
    _isRunning = false;
    // On a loss the units and the spawn routine are left alone; they are cleared when a later
    // stage calls Stop.
    if (&tower == _ally.Get())
    {
        if (_statePublisher)
        {
            _statePublisher->PublishResult(GameLoop::LevelEndResult::Lose);
        }
        _ended.Raise();
        return;
    }
    Stop();
    const float roundMoney = TalentValue(Meta::TalentId::RoundMoney, 1.0f);
    const float reward = roundMoney * static_cast<float>(_currentWave ? _currentWave->MoneyReward() : 0);
    // Rounds to the nearest whole amount, with halves going to the even number by default: a
    // factor of 1.5 on 15 gives 22.5 and pays 22.
    WinWave(*this, static_cast<int>(std::nearbyint(reward)), tower.GetTransform().Position()).Forget();
}

// Static and given a Ref, because the view can be destroyed while the sequence waits. The view
// must still be alive at the call, as its services are copied from it first.
Engine::Task<> FightView::WinWave(Engine::Ref<FightView> self, int reward, Engine::Vector3 towerPosition)
{
    // Everything the sequence needs is taken up front: the fight may be gone by the time it goes on.
    FightView& view = *self;
    auto product = std::make_shared<Hollin::Economy::EconomyCurrency>("money", reward);
    auto wallet = view._wallet;
    auto loopController = view._loopController;
    if (IMoneyFlight* flight = view._moneyCurrencySpawner.Get())
    {
        Engine::Task<> show = flight->Show(towerPosition, product);
        co_await show;
    }
    if (wallet)
    {
        Engine::Task<Hollin::Economy::ResponsePtr> add =
            wallet->Add(product, "", Hollin::Economy::ResourceAddMode::Default);
        co_await add;
    }
    co_await Engine::Delay(kWonWaveDelayMs, Engine::DelayType::Scaled);
    if (loopController)
    {
        loopController->TransitionToNextState();
    }
    // The stage change above runs first and may take the view with it, so the reference is checked
    // again before the event is raised.
    if (FightView* alive = self.Get())
    {
        alive->_ended.Raise();
    }
}
} // namespace Core::ActionStage
