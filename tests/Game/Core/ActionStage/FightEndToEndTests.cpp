#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/Health/Damage.h"
#include "Core/Bullet/Bullet.h"
#include "Core/FlyingObject/FlyingCurrency.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Meta/UnitsMeta.h"
#include "Progress/ILocalWallet.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Random/Random.h"

namespace
{
using Core::ActionStage::Character;
using Core::ActionStage::Team;
using Core::GameLoop::GameplayStage;

// Level 1 of the built tables played headless from the menu: its first wave has two swordsmen, 3 s of start delay,
// an enemy tower of 40 and a reward of 20 money over a start of 20.
class FightEndToEndTests : public Testing::BootedGameFixture
{
protected:
    [[nodiscard]] static std::vector<Character*> Units(Team team)
    {
        std::vector<Character*> units;
        for (const auto& entry : Character::All())
        {
            if (Character* unit = entry.Get(); unit != nullptr && unit->Team() == team)
            {
                units.push_back(unit);
            }
        }
        return units;
    }
    [[nodiscard]] static int Money()
    {
        return SceneContainer("Gameplay")->Resolve<Progress::ILocalWallet>()->GetCurrency("money")->Amount();
    }
    [[nodiscard]] static size_t FlyingIcons()
    {
        return Engine::Runtime::Instance().FindObjectsOfType<Core::FlyingObject::FlyingCurrency>().size();
    }
};

TEST_F(FightEndToEndTests, TheFirstWaveIsFoughtFromTheEnemyTowerToThePlayersAndAWinPaysAndAdvances)
{
    Engine::Random::InitState(20261226);
    ASSERT_TRUE(StartLevel());
    auto* fight = Fight();
    ASSERT_NE(fight, nullptr);
    EXPECT_FALSE(fight->GetGameObject().ActiveSelf()) << "no fight during Prepare";

    // The board's play button, pressed through the pointer, starts the wave's Action stage.
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    auto publisher = Publisher();
    ASSERT_EQ(publisher->CurrentStage(), GameplayStage::Action);
    EXPECT_TRUE(fight->IsRunning());
    Core::ActionStage::Tower& ally = *fight->AllyTower();
    const float allyStart = ally.GetHealth()->Amount();
    EXPECT_FLOAT_EQ(allyStart, 100.0f);
    const int startMoney = Money();
    const float actionStart = Engine::Time::TimeSinceStart();

    // The first swordsman comes out of the enemy tower's spawn box after the start delay.
    ASSERT_TRUE(StepUntil([] { return !Units(Team::Enemies).empty(); }, 400));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - actionStart, 3.0f, 0.05f);
    Character* first = Units(Team::Enemies).front();
    const float spawnX = first->GetTransform().Position().x;
    EXPECT_GT(spawnX, 2.7f);
    EXPECT_LT(spawnX, 3.7f);

    // It marches left on its lane and strikes the player's tower.
    StepFrames(60);
    EXPECT_LT(first->GetTransform().Position().x, spawnX - 0.5f) << "it walks towards the player's tower";
    ASSERT_TRUE(StepUntil([&] { return ally.GetHealth()->Amount() < allyStart; }, 900));
    EXPECT_LT(first->GetTransform().Position().x, -2.5f);

    // Bought allies fight back, clear the field and bring the enemy tower down; the archer's arrows come from the
    // scene's spawner with the scene's services.
    auto units = Project().Resolve<Meta::UnitsMeta>();
    for (const char* id : {"swordsman-1", "swordsman-1", "swordsman-1", "archer-1"})
    {
        ASSERT_TRUE(fight->SpawnAlly(units->GetPlayerUnit(id).MetasByLevel().front()));
    }
    // A crowd of one side spreads over its spawn box instead of standing on one spot.
    const auto crowd = Units(Team::Allies);
    ASSERT_EQ(crowd.size(), 4u);
    const auto [low, high] =
        std::minmax_element(crowd.begin(), crowd.end(),
                            [](const Character* a, const Character* b)
                            { return a->GetTransform().Position().y < b->GetTransform().Position().y; });
    EXPECT_GT((*high)->GetTransform().Position().y - (*low)->GetTransform().Position().y, 0.1f);
    bool iconsSeen = false;
    bool arrowSeen = false;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            iconsSeen = iconsSeen || FlyingIcons() > 0;
            arrowSeen = arrowSeen || !Engine::Runtime::Instance().FindObjectsOfType<Core::Bullet::Bullet>().empty();
            return !fight->IsRunning();
        },
        2400));
    EXPECT_TRUE(arrowSeen);
    EXPECT_GT(ally.GetHealth()->Amount(), 0.0f) << "the wave was won, not lost";
    EXPECT_TRUE(Units(Team::Enemies).empty());
    EXPECT_TRUE(Units(Team::Allies).empty()) << "the field is cleared at once";

    // The coins fly to the counter; the money lands when they have arrived, and 1.5 s later the next wave begins.
    ASSERT_TRUE(StepUntil(
        [&]
        {
            iconsSeen = iconsSeen || FlyingIcons() > 0;
            return Money() != startMoney;
        },
        300));
    EXPECT_TRUE(iconsSeen);
    EXPECT_EQ(FlyingIcons(), 0u);
    EXPECT_EQ(Money(), startMoney + 20);
    const float paidAt = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([&] { return publisher->StageNumber() == 3; }, 200));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - paidAt, 1.5f, 0.05f);
    EXPECT_EQ(publisher->CurrentStage(), GameplayStage::Prepare);
    EXPECT_FALSE(fight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Log->Contains(Engine::LogLevel::Error, ""));
}

// The level pause holds the units, their projectiles and the wait between two enemies, and nothing else: the start
// delay, the coins' flight and the 1.5 s before the next wave run on.
TEST_F(FightEndToEndTests, TheLevelPauseHoldsUnitsAndTheSpawnWaitButNotTheStartDelayOrTheWonWaveSequence)
{
    Engine::Random::InitState(20261226);
    ASSERT_TRUE(StartLevel());
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    auto pauser = SceneContainer("Gameplay")->Resolve<Core::GamePauser::IGamePauser>();
    pauser->Pause(true);

    StepFrames(190);
    ASSERT_EQ(Units(Team::Enemies).size(), 1u) << "the start delay of 3 s is not held";
    Character* first = Units(Team::Enemies).front();
    const float spawnX = first->GetTransform().Position().x;
    StepFrames(360);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, spawnX) << "a paused unit stands";
    EXPECT_EQ(Units(Team::Enemies).size(), 1u) << "the 5 s to the next enemy are held";
    pauser->Pause(false);
    StepFrames(60);
    EXPECT_LT(first->GetTransform().Position().x, spawnX - 0.5f);

    // The last blow lands just before a pause: the won wave still pays and moves on under it.
    const int startMoney = Money();
    auto publisher = Publisher();
    pauser->Pause(true);
    Core::ActionStage::Tower* enemyTower = nullptr;
    for (auto* tower : Engine::Runtime::Instance().FindObjectsOfType<Core::ActionStage::Tower>())
    {
        enemyTower = tower != Fight()->AllyTower() ? tower : enemyTower;
    }
    ASSERT_NE(enemyTower, nullptr);
    enemyTower->TakeDamage(nullptr, Core::ActionStage::Damage(1000.0f));
    StepFrames(2);
    EXPECT_GT(FlyingIcons(), 0u);
    ASSERT_TRUE(StepUntil([&] { return publisher->StageNumber() == 3; }, 300)) << "coins, payment and 1.5 s";
    EXPECT_EQ(Money(), startMoney + 20);
    EXPECT_TRUE(pauser->IsPaused());
}
} // namespace
