/*
 * Plays waves of a FightView in steps of 0.05 s and checks when units come out, when allies may be
 * added, and how a win or a loss is paid and reported. Control enters through the gameplay loop:
 * starting a level leaves it in preparation, and the next transition starts the fight. The tests
 * then step frames and read the outcome from Character::All(), the amounts given to the fake
 * wallet, the listener's log and a count of Ended events. Character::All() outlives a single test,
 * so the fixture empties it before and after each one.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/ContainerFightSpawner.h"
#include "Core/ActionStage/FightView.h"
#include "FightKit.h"
#include "Meta/LevelWaveSettings.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/RecordingLevelListeners.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "engine/Random/Random.h"

using namespace Core::ActionStage;
using Core::GameLoop::GameplayLoopController;
using Core::GameLoop::GameplayStatePublisher;

namespace
{
// Keeps the paid amounts in order and hands back finished tasks with an empty response, so a
// payout completes without waiting for a frame.
class FakeWallet : public Progress::ILocalWallet
{
public:
    [[nodiscard]] Engine::EventView<const Progress::WalletAddResult&> Added() override { return _added; }
    [[nodiscard]] Progress::GameCurrencyPtr GetCurrency(std::string_view) const override { return nullptr; }
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr> Add(std::shared_ptr<Hollin::Economy::EconomyCurrency> c,
                                                                 std::string, Hollin::Economy::ResourceAddMode) override
    {
        Paid.push_back(c->Amount());
        return Engine::FromResult(Hollin::Economy::ResponsePtr{});
    }
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    TrySpend(std::shared_ptr<Hollin::Economy::EconomyCurrency>) override
    {
        return Engine::FromResult(Hollin::Economy::ResponsePtr{});
    }
    void SetAmount(std::string_view, int) override {}
    std::vector<int> Paid;

private:
    Engine::Event<const Progress::WalletAddResult&> _added;
};

class FightViewTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Character::All().clear();
        Listener = std::make_shared<Testing::RecordingLevelListener>("l", 5, Log_);
        Publisher = std::make_shared<GameplayStatePublisher>(
            std::vector<std::shared_ptr<Core::GameLoop::ILevelStartListener>>{},
            std::vector<std::shared_ptr<Core::GameLoop::ILevelEndListener>>{Listener},
            std::vector<std::shared_ptr<Core::GameLoop::IStageStartListener>>{});
        Loop = std::make_shared<GameplayLoopController>(Publisher, Progress);
        Units->Parse("Enemy Units", {{"Id"},
                                     {"grunt", "10", "1", "1", "1", "0.5", "0", "1"},
                                     {"brute", "30", "200", "1", "1", "0.5", "0", "1"}});
        // Step is written with a decimal comma and Ch with a decimal point, so both spellings go
        // through Parse here.
        Stats->Parse("Base Stats", {{"Hp", "100"},
                                    {"Step", "0,5"},
                                    {"Cell", "10"},
                                    {"Talents", "5"},
                                    {"L", "2"},
                                    {"W", "1"},
                                    {"C", "1"},
                                    {"Ch", "0.3"},
                                    {"X2", "2"},
                                    {"T", "3"}});
        // The unit template gets the same Pauser as the view below, so units and spawning work
        // from one pause state.
        auto skin = [&](const std::string& id)
        {
            Core::Configs::CharacterSkin s = Testing::MakeSkin(id);
            s.Prefab = Testing::MakeUnitTemplate(id, Pauser);
            return s;
        };
        // The ids must match those used elsewhere in the fixture: grunt and brute in the units
        // table, hero in Hero().
        Skins = std::make_shared<Core::Configs::CharacterSkinsConfig>(
            std::vector<Core::Configs::CharacterSkin>{skin("grunt"), skin("brute")},
            std::vector<Core::Configs::CharacterSkin>{skin("hero")});

        // The towers stand at x = 6 and x = -6, and each spawn area lies one unit closer to the
        // middle.
        Enemy = &Testing::MakeTower({6, 0, 0}, "Enemy tower");
        Ally = &Testing::MakeTower({-6, 0, 0}, "Ally tower");
        auto& enemyArea = Engine::GameObject::Create("Enemy spawn").AddComponent<Engine::BoxCollider>();
        enemyArea.GetTransform().SetPosition({5, 0, 0});
        Enemy->SetCharacterSpawnArea(enemyArea);
        auto& allyArea = Engine::GameObject::Create("Ally spawn").AddComponent<Engine::BoxCollider>();
        allyArea.GetTransform().SetPosition({-5, 0, 0});
        Ally->SetCharacterSpawnArea(allyArea);
        Fight = &Engine::GameObject::Create("Fight").AddComponentWith<FightView>(
            [&](FightView& view)
            {
                // The weak pointer is empty, so locking it gives null, and the units of these
                // tests are spawned without a container.
                view.Construct(std::make_shared<ContainerFightSpawner>(std::weak_ptr<Engine::DI::Container>{}), Units,
                               Publisher, Loop, Skins, Stats, Wallet, nullptr, Pauser, *Runtime);
                view.SetTowers(*Enemy, *Ally);
            });
        // Subscribed once per test. Constructing the view again, as one test does, adds no second
        // handler, so Ended still goes up by one per ending.
        Fight->Ended().Add([this] { ++Ended; });
    }
    void TearDown() override
    {
        Character::All().clear();
        RuntimeFixture::TearDown();
    }

    // Builds a one-wave level whose first enemy is due after 3 s and whose spawns are spread over
    // 6 s. The first wave from MakeTestLevel has to be a LevelWaveSettings, because the cast
    // result is used directly.
    std::shared_ptr<Meta::LevelConfig> Level(std::vector<Meta::EnemyData> enemies, float enemyHealth = 30.0f)
    {
        auto level = Testing::MakeTestLevel(1, 1);
        auto* wave = dynamic_cast<Meta::LevelWaveSettings*>(level->Waves().front().get());
        wave->SetEnemies(std::move(enemies));
        wave->SetStartDelay(3.0f);
        wave->SetMaxSpawnTime(6.0f);
        wave->SetEnemyBaseHealth(enemyHealth);
        return level;
    }

    // The first call only reaches preparation, where allies are still refused; the transition is
    // what sets the fight running.
    void StartAction(std::shared_ptr<Meta::LevelConfig> level)
    {
        Loop->StartGameplay(std::move(level));
        Loop->TransitionToNextState();
    }

    // Entries are handles that can outlive their character, so Get() is checked before the team is
    // read.
    [[nodiscard]] int CountUnits(Team team) const
    {
        return static_cast<int>(std::count_if(Character::All().begin(), Character::All().end(),
                                              [team](const auto& c) { return c.Get() && c->Team() == team; }));
    }

    // The id selects the hero skin registered in SetUp. The unit has 40 health and no splash, and
    // the damage is left to the test so it can decide how fast the tower falls.
    [[nodiscard]] static Meta::PlayerUnitMeta Hero(float damage)
    {
        Meta::PlayerUnitMeta meta;
        meta.Meta = Testing::MakeMeta(damage, 0.9f, 0.5f, 0.0f, 40);
        meta.Meta.Id = "hero";
        meta.Meta.MoveSpeed = 4.0f;
        return meta;
    }

    std::shared_ptr<Testing::ListenerLog> Log_ = std::make_shared<Testing::ListenerLog>();
    std::shared_ptr<Testing::RecordingLevelListener> Listener;
    std::shared_ptr<Testing::FakeLevelsProgress> Progress = std::make_shared<Testing::FakeLevelsProgress>();
    std::shared_ptr<GameplayStatePublisher> Publisher;
    std::shared_ptr<GameplayLoopController> Loop;
    std::shared_ptr<Meta::UnitsMeta> Units = std::make_shared<Meta::UnitsMeta>();
    std::shared_ptr<Meta::BaseStats> Stats = std::make_shared<Meta::BaseStats>();
    std::shared_ptr<Core::Configs::CharacterSkinsConfig> Skins;
    std::shared_ptr<FakeWallet> Wallet = std::make_shared<FakeWallet>();
    std::shared_ptr<Testing::FakePauser> Pauser = std::make_shared<Testing::FakePauser>();
    // Plain pointers to components owned by their game objects; they are filled in SetUp.
    Tower* Enemy = nullptr;
    Tower* Ally = nullptr;
    FightView* Fight = nullptr;
    int Ended = 0;
};
} // namespace

// Three enemies over 6 s come 2 s apart, the first after the 3 s delay. After 59 frames (2.95 s)
// there is none, after 61 (3.05 s) one. The 20 paused frames are left out, so 38 more make 99
// running frames (4.95 s) and still one enemy; 3 more make 102 (5.1 s) and the second is out.
TEST_F(FightViewTests, EnemiesComeOutAfterTheStartDelayAtEvenSpacingAndPausedWaitsAreLonger)
{
    // The entry with a count of 0 adds no enemy and no gap. If it took a slot, the spacing would
    // be shorter than 2 s.
    StartAction(Level({{"grunt", 2}, {"grunt", 0}, {"brute", 1}}, 1000.0f));
    StepFrames(59, 0.05f);
    EXPECT_EQ(CountUnits(Team::Enemies), 0);
    StepFrames(2, 0.05f);
    EXPECT_EQ(CountUnits(Team::Enemies), 1) << "3 s in";
    Pauser->Pause(true);
    StepFrames(20, 0.05f);
    Pauser->Pause(false);
    StepFrames(38, 0.05f);
    EXPECT_EQ(CountUnits(Team::Enemies), 1) << "the paused second does not count";
    StepFrames(3, 0.05f);
    EXPECT_EQ(CountUnits(Team::Enemies), 2);
}

TEST_F(FightViewTests, SpawnAllyOnlyWhileTheFightRuns)
{
    int spawned = 0;
    Fight->AllySpawned().Add([&] { ++spawned; });
    Loop->StartGameplay(Level({}));
    EXPECT_FALSE(Fight->SpawnAlly(Hero(1.0f))) << "Prepare";
    // Stopping during preparation must not block the coming fight: the transition below still
    // starts it.
    Fight->Stop();
    Loop->TransitionToNextState();
    EXPECT_TRUE(Fight->SpawnAlly(Hero(1.0f)));
    // One event for two calls: the refused spawn raised nothing.
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(CountUnits(Team::Allies), 1);
    // The spawn point may lie up to half a unit to either side of the area's centre at x = -5.
    EXPECT_NEAR(Character::All().front()->GetTransform().Position().x, -5.0f, 0.51f);
}

TEST_F(FightViewTests, AWonWavePaysWaitsAndAdvancesOnceAndIsTheSameUnderTheSameSeed)
{
    // Plays one wave from a given seed and returns the number of frames until the payout. The seed
    // is set before the level starts, so the random choices of the fight repeat from the same
    // point.
    auto run = [this](unsigned seed)
    {
        Engine::Random::InitState(static_cast<int>(seed));
        // A fresh stage loop for every run.
        Publisher = std::make_shared<GameplayStatePublisher>(
            std::vector<std::shared_ptr<Core::GameLoop::ILevelStartListener>>{},
            std::vector<std::shared_ptr<Core::GameLoop::ILevelEndListener>>{Listener},
            std::vector<std::shared_ptr<Core::GameLoop::IStageStartListener>>{});
        Loop = std::make_shared<GameplayLoopController>(Publisher, Progress);
        // The view was built with the old publisher and loop, so it has to be given the new pair
        // before the level starts.
        Fight->Construct(std::make_shared<ContainerFightSpawner>(std::weak_ptr<Engine::DI::Container>{}), Units,
                         Publisher, Loop, Skins, Stats, Wallet, nullptr, Pauser, *Runtime);
        StartAction(Level({{"grunt", 2}}, 30.0f));
        Fight->SpawnAlly(Hero(10.0f));
        Fight->SpawnAlly(Hero(10.0f));
        int frames = 0;
        // Ends at the first payment, so the wallet must be empty on entry or the run would count 0
        // frames. The limit of 2000 frames turns a wave that is never won into a failed check
        // instead of an endless loop.
        while (Wallet->Paid.empty() && frames < 2000)
        {
            StepFrames(1, 0.05f);
            ++frames;
        }
        return frames;
    };
    const int first = run(7);
    ASSERT_EQ(Wallet->Paid, std::vector<int>{5});
    EXPECT_EQ(CountUnits(Team::Allies), 0) << "the field is cleared at once";
    EXPECT_EQ(Ended, 0);
    // 29 frames are 1.45 s and 31 are 1.55 s, which puts the end of the level at 1.5 s after the
    // payout.
    StepFrames(29, 0.05f);
    EXPECT_EQ(Ended, 0);
    StepFrames(2, 0.05f);
    EXPECT_EQ(Ended, 1) << "1.5 s later";
    EXPECT_EQ(Log_->back(), "l end 1");

    // Hitting the beaten tower again must not pay a second time.
    Enemy->TakeDamage(nullptr, Damage(1000.0f));
    EXPECT_EQ(Wallet->Paid.size(), 1u);

    Wallet->Paid.clear();
    Log_->clear();
    const int second = run(7);
    EXPECT_EQ(first, second);
}

// After 200 frames (10 s) the single enemy, due at 3 s, has long been out, so the win comes when
// no spawn is pending. The field must be cleared in this case too.
TEST_F(FightViewTests, AWaveWonAfterEveryEnemyCameOutStillClearsTheField)
{
    StartAction(Level({{"grunt", 1}}, 30.0f));
    StepFrames(200, 0.05f);
    ASSERT_EQ(CountUnits(Team::Enemies), 1) << "the spawn routine has ended";
    Fight->SpawnAlly(Hero(10.0f));
    Fight->SpawnAlly(Hero(10.0f));
    ASSERT_TRUE(StepUntil([&] { return !Fight->IsRunning(); }, 400, 0.05f));
    EXPECT_TRUE(Character::All().empty());
    // 2 s, enough to pass the 1.5 s wait between winning and the end of the level.
    StepFrames(40, 0.05f);
    EXPECT_EQ(Wallet->Paid, std::vector<int>{5});
    EXPECT_EQ(Ended, 1);
}

// 400 frames give 20 s: the brute comes out at 3 s and has 17 s to reach the ally tower and bring
// it down. A loss is logged with 2 where a win is logged with 1, and it pays nothing.
TEST_F(FightViewTests, TheFallOfThePlayerTowerLosesOnceAndLaterFallsChangeNothing)
{
    StartAction(Level({{"brute", 1}}, 30.0f));
    StepFrames(400, 0.05f);
    ASSERT_EQ(Ended, 1);
    EXPECT_EQ(Log_->back(), "l end 2");
    EXPECT_FALSE(Fight->IsRunning());
    EXPECT_FALSE(Fight->SpawnAlly(Hero(1.0f)));

    Enemy->TakeDamage(nullptr, Damage(1000.0f));
    // 3 s is twice the wait after a win, so a late win would show up as a payment or a second
    // ending.
    StepFrames(60, 0.05f);
    EXPECT_TRUE(Wallet->Paid.empty()) << "a lost level is not paid or advanced";
    EXPECT_EQ(Ended, 1);
}

// No frame is stepped: the tower falls while the fight is being started, and the payout is already
// there when StartAction returns.
TEST_F(FightViewTests, AnEnemyTowerWithNoHealthFallsAtTheStartOfItsBattle)
{
    StartAction(Level({{"grunt", 1}}, 0.0f));
    EXPECT_EQ(Wallet->Paid, std::vector<int>{5});
}
