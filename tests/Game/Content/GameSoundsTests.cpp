/*
 * Boots the game with a mixer that keeps a list of calls, then plays through menu, level and fight
 * and reads that list. The helpers search it by clip or by voice: a clip name leads to a voice
 * number, and the voice to its last volume. A clip counts as played from its first start on, and
 * the waits poll for that. The mixer is set on the engine globally, so it is swapped in and out
 * around the game's lifetime.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/ActionStage/FightView.h"
#include "Hollin/AudioService/IAudioSettings.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/BootedGameFixture.h"
#include "Support/UiDriver.h"
#include "audio/SoundClips.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/NullAudioMixer.h"

namespace
{
using Call = Engine::NullAudioMixer::Call;

// The real game booted headless with a mixer that records what it would play.
class GameSoundsTests : public Testing::BootedGameFixture
{
protected:
    void SetUp() override
    {
        // Set before the game boots, so that what plays during the boot is recorded too.
        Engine::Audio::SetMixer(Mixer);
        BootedGameFixture::SetUp();
    }
    void TearDown() override
    {
        // The game goes down first, while the recording mixer is still in place.
        BootedGameFixture::TearDown();
        Engine::Audio::SetMixer(nullptr);
    }

    // The last voice started for a clip, or 0.
    [[nodiscard]] int VoiceOf(const std::string& clip) const
    {
        const auto& calls = Mixer->Calls();
        // Searches from the newest call back: a clip started as voice 3 and later as voice 7 gives
        // 7. Zero stands for not found, which Played relies on.
        auto found = std::find_if(calls.rbegin(), calls.rend(),
                                  [&](const Call& c) { return c.Type == Call::Kind::Play && c.Clip == clip; });
        return found == calls.rend() ? 0 : found->Voice;
    }
    [[nodiscard]] bool Played(const std::string& clip) const { return VoiceOf(clip) != 0; }
    [[nodiscard]] std::string PlayedClips() const
    {
        std::string names;
        for (const Call& c : Mixer->Calls())
        {
            names += c.Type == Call::Kind::Play ? c.Clip + " " : "";
        }
        return names;
    }
    [[nodiscard]] float LastVolume(int voice) const
    {
        // Stays -1 for a voice without calls, a value that fails both the checks for above zero
        // and the check for exactly zero. Stop calls are passed over, so a stopped voice keeps its
        // last volume.
        float volume = -1.0f;
        for (const Call& c : Mixer->Calls())
        {
            if (c.Voice == voice && c.Type != Call::Kind::Stop)
            {
                volume = c.Volume;
            }
        }
        return volume;
    }
    [[nodiscard]] static std::shared_ptr<Hollin::AudioService::IAudioSettings> Settings()
    {
        return Project().Resolve<Hollin::AudioService::IAudioSettings>();
    }

    std::shared_ptr<Engine::NullAudioMixer> Mixer = std::make_shared<Engine::NullAudioMixer>();
};

TEST_F(GameSoundsTests, MenuLevelAndFightPlayTheirMusicAndSoundsFromBuiltFilesWithNoMissingClip)
{
    StepFrames(5);
    EXPECT_TRUE(Played("music-menu-a") || Played("music-menu-b")) << "the menu plays its playlist";

    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(StepUntil([this] { return Played("music-prepare"); }, 200)) << "the old music fades out first";

    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    EXPECT_TRUE(Played("button-go-to-action"));
    ASSERT_TRUE(StepUntil([this] { return Played("music-action"); }, 200));
    // Nobody defends level 1 here: the swordsmen reach the fort and batter it down.
    ASSERT_TRUE(StepUntil([this] { return Played("attack-sword") && Played("tower-hit"); }, 1800)) << PlayedClips();
    ASSERT_TRUE(StepUntil([this] { return Played("gameplay-lose"); }, 3600)) << PlayedClips();

    // Runs at the end, when the list holds the calls from the menu to the defeat.
    for (const Call& call : Mixer->Calls())
    {
        if (call.Type == Call::Kind::Play)
        {
            EXPECT_TRUE(std::filesystem::exists(Content::SoundClips::PathOf(call.Clip))) << call.Clip;
        }
    }
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, "Missing sound clip"));
}

TEST_F(GameSoundsTests, UnitsFightingSoundTheirBlowsAndTheirFalls)
{
    ASSERT_TRUE(StartLevel());
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    const auto& swordsman = Project().Resolve<Meta::UnitsMeta>()->GetPlayerUnit("swordsman-1").MetasByLevel().front();
    ASSERT_TRUE(Fight()->SpawnAlly(swordsman));
    ASSERT_TRUE(StepUntil([this] { return Played("unit-hit") && Played("unit-death"); }, 2400)) << PlayedClips();
}

TEST_F(GameSoundsTests, TheMusicAndSoundSwitchesMuteWhatPlaysAndWhatComes)
{
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(StepUntil([this] { return Played("music-prepare"); }, 200));
    const int music = VoiceOf("music-prepare");
    StepFrames(100);
    EXPECT_GT(LastVolume(music), 0.0f);

    Settings()->SetMusicMuted(true);
    // No frame is stepped after the switch, so the volume must drop within the setter call itself.
    EXPECT_EQ(LastVolume(music), 0.0f) << "muting music silences the playing piece at once";

    Settings()->SetSoundMuted(true);
    Testing::UiDriver ui(*Runtime);
    ASSERT_TRUE(ui.Click("PlayButton"));
    EXPECT_FALSE(Played("button-go-to-action")) << "no sound while sound is off";

    Settings()->SetMusicMuted(false);
    // The voice is looked up again, so this holds whether the piece went on under its old voice or
    // was started anew. Sound is still muted here, so the music must come back without it.
    EXPECT_GT(LastVolume(VoiceOf("music-prepare")), 0.0f);
}
} // namespace
