/*
 * Checks how a Tower spends armor and health on hits, and which sprites, sounds, vibrations and
 * fall notices follow. The fixture builds a tower with four damage sprites and fake services;
 * Start begins a battle with fresh health, armor and team, and the hits that follow are judged by
 * the tower's amounts and what the fakes recorded. Two plain tests at the end cover the choice of
 * damage stage and the adapter that passes clips to the audio service.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/AudioServiceFightAudio.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Support/RuntimeFixture.h"
#include "engine/Rendering/SpriteRenderer.h"

using namespace Core::ActionStage;
using Hollin::Vibrations::VibrationType;

namespace
{
// Reports itself as enabled, so vibrations are not held back by a setting, and keeps the calls in
// order.
class FakeVibrations : public Hollin::Vibrations::IVibrationsService
{
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void Vibrate(VibrationType type) override { Calls.push_back(type); }
    void SetEnabled(bool) override {}
    std::vector<VibrationType> Calls;
};

// Counts plays without looking at the clip.
class FakeAudio : public IFightAudio
{
public:
    void PlayOneShot(const Engine::AudioClipPtr&) override { ++Played; }
    int Played = 0;
};

class TowerTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Four sprites: the first three for a standing tower by health left, the last for a fallen
        // one.
        for (int i = 0; i < 4; ++i)
        {
            Sprites.push_back(std::make_shared<Engine::Sprite>());
        }
        auto& object = Engine::GameObject::Create("Tower");
        Renderer = &object.AddComponent<Engine::SpriteRenderer>();
        TheTower = &object.AddComponentWith<Tower>(
            [&](Tower& tower)
            {
                tower.Construct(Vibrations, Audio);
                tower.SetSkinConfig(std::make_shared<TowerSkinConfig>(Sprites));
                tower.SetSpriteRenderer(*Renderer);
                // The first list holds one clip and the other two are empty.
                tower.SetSounds({std::make_shared<Engine::AudioClip>()}, {}, {});
            });
    }

    // Falls is not reset here, so it adds up over the battles of a test.
    void Start(float health, float armor, Team team)
    {
        TheTower->StartBattle(health, armor, team, [this](Tower&) { ++Falls; });
    }

    std::shared_ptr<FakeVibrations> Vibrations = std::make_shared<FakeVibrations>();
    std::shared_ptr<FakeAudio> Audio = std::make_shared<FakeAudio>();
    std::vector<Engine::SpritePtr> Sprites;
    Engine::SpriteRenderer* Renderer = nullptr;
    Tower* TheTower = nullptr;
    int Falls = 0;
};
} // namespace

// Armor 30 takes the first hit of 10 whole and drops to 20. The hit of 50 uses up those 20 and the
// remaining 30 go to health, 100 to 70. Both hits play a sound and give a light vibration,
// although the first never reached health.
TEST_F(TowerTests, ArmorAbsorbsFirstAndTheAllyTowerVibratesEvenWhenNothingPasses)
{
    EXPECT_FALSE(TheTower->IsDead()) << "no battle yet";
    TheTower->TakeDamage(nullptr, Damage(10.0f));
    EXPECT_EQ(Audio->Played, 0) << "hits before the first battle do nothing";

    Start(100.0f, 30.0f, Team::Allies);
    EXPECT_EQ(Renderer->GetSprite(), Sprites[0]);
    TheTower->TakeDamage(nullptr, Damage(10.0f));
    EXPECT_FLOAT_EQ(TheTower->Armor()->Amount(), 20.0f);
    EXPECT_FLOAT_EQ(TheTower->GetHealth()->Amount(), 100.0f);
    TheTower->TakeDamage(nullptr, Damage(50.0f));
    EXPECT_FLOAT_EQ(TheTower->Armor()->Amount(), 0.0f);
    EXPECT_FLOAT_EQ(TheTower->GetHealth()->Amount(), 70.0f);
    EXPECT_EQ(Audio->Played, 2);
    EXPECT_EQ(Vibrations->Calls, (std::vector<VibrationType>{VibrationType::Light, VibrationType::Light}));
}

TEST_F(TowerTests, EnemyTowerFallsOnceWithAMediumVibrationAndTheLastSprite)
{
    Start(90.0f, 0.0f, Team::Enemies);
    int died = 0;
    // This handler stays attached for the whole test and expects Falls to be 0, so a second fall
    // in the later battle would fail here.
    TheTower->Died().Add(
        [&]
        {
            EXPECT_EQ(Falls, 0) << "Died comes before the callback";
            ++died;
        });
    // 50 of 90 left is about 0.56, which lies in the middle third and shows sprite 1. An enemy
    // tower gives no vibration for a plain hit.
    TheTower->TakeDamage(nullptr, Damage(40.0f));
    EXPECT_EQ(Renderer->GetSprite(), Sprites[1]);
    TheTower->TakeDamage(nullptr, Damage(100.0f));
    // The tower is already down, so this hit must raise neither Died nor the callback again.
    TheTower->TakeDamage(nullptr, Damage(100.0f));
    EXPECT_TRUE(TheTower->IsDead());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(Falls, 1);
    EXPECT_EQ(Renderer->GetSprite(), Sprites[3]);
    EXPECT_EQ(Vibrations->Calls, (std::vector<VibrationType>{VibrationType::Medium}));

    Start(90.0f, 0.0f, Team::Enemies);
    EXPECT_EQ(Renderer->GetSprite(), Sprites[0]) << "a new battle resets the sprite";
}

// The minimum is set before Start, which builds the health that uses it. A hit of 50 on 10 then
// stops at 1, and the tower does not fall.
TEST_F(TowerTests, MinimumHealthTakesEffectAtTheNextBattle)
{
    TheTower->SetMinHealthAmount(1);
    Start(10.0f, 0.0f, Team::Allies);
    TheTower->TakeDamage(nullptr, Damage(50.0f));
    EXPECT_FLOAT_EQ(TheTower->GetHealth()->Amount(), 1.0f);
    EXPECT_EQ(Falls, 0);
}

// Healing raises amount and maximum together, from 0 to 5. The hit of 100 spends that armor and
// the 10 health, yet armor can still be added afterwards. 0.0005 would not survive rounding to
// three decimals.
TEST_F(TowerTests, HealArmorGrowsRawWithItsMaximumAlsoOnAFallenTower)
{
    Start(10.0f, 0.0f, Team::Allies);
    TheTower->HealArmor(5.0f);
    EXPECT_FLOAT_EQ(TheTower->Armor()->Amount(), 5.0f);
    EXPECT_FLOAT_EQ(TheTower->Armor()->MaxAmount(), 5.0f);
    TheTower->TakeDamage(nullptr, Damage(100.0f));
    TheTower->HealArmor(0.0005f);
    EXPECT_FLOAT_EQ(TheTower->Armor()->Amount(), 0.0005f) << "not rounded";
}

TEST(TowerStageTests, StageIndexFollowsTheFractionLeftAndAZeroMaximumIsNotNaN)
{
    struct Case
    {
        float Amount;
        float Max;
        int Expected;
    };
    // With 4 stages the expected values follow the lost share times 3, rounded down: 66 of 100 has
    // lost 0.34, giving 1.02 and stage 1, while 67 gives 0.99 and stage 0. Stage 3 is kept for
    // nothing left, so 0.001 is still stage 2. A maximum of 0 or less counts as fallen, and more
    // than the maximum as unhurt.
    const Case cases[] = {{100, 100, 0},    {67, 100, 0}, {66, 100, 1}, {34, 100, 1}, {33, 100, 2},
                          {0.001f, 100, 2}, {0, 100, 3},  {0, 0, 3},    {5, -1, 3},   {150, 100, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Tower::DamageStageIndex(c.Amount, c.Max, 4), c.Expected) << c.Amount << "/" << c.Max;
    }
    // With a single stage there is only index 0, whatever the health.
    EXPECT_EQ(Tower::DamageStageIndex(1, 2, 1), 0);
}

TEST(AudioServiceFightAudioTests, PassesClipsOnAndSkipsEmptyOnes)
{
    class RecordingAudio : public Hollin::AudioService::IAudioService
    {
    public:
        void PlayMusic(std::vector<Hollin::AudioService::AudioClipWithSettings>) override {}
        void PlayMusicClips(const std::vector<Engine::AudioClipPtr>&) override {}
        // Only this overload counts, so a clip sent by another route would not be noticed.
        void PlayOneShot(const Engine::AudioClipPtr&) override { ++Clips; }
        void PlayOneShot(const std::string&) override {}
        Engine::Task<> PlayOneShotAsync(std::string) override { return Engine::CompletedTask(); }
        Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr) override { return Engine::CompletedTask(); }
        void SetMuted(bool) override {}
        int Clips = 0;
    };
    auto service = std::make_shared<RecordingAudio>();
    AudioServiceFightAudio audio(service);
    // Null is the empty case that must be skipped; the default-made clip below is a real object
    // and is passed on.
    audio.PlayOneShot(nullptr);
    audio.PlayOneShot(std::make_shared<Engine::AudioClip>());
    EXPECT_EQ(service->Clips, 1);
}
