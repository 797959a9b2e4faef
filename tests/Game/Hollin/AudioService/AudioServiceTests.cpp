/*
 * Plays music and one-shot sounds through the audio service and reads the outcome from its two
 * audio sources. The fixture fills the component's sound and volume tables before building the
 * service on top of it. Time moves in steps of a tenth of a second, so fades, cuts and restarts
 * can be checked at chosen moments.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AudioService/AudioService.h"
#include "Hollin/AudioService/CommonSoundIds.h"
#include "Hollin/AudioService/EmptyAudioSettings.h"
#include "Support/Game/NotifyingAudioSettings.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::AudioService;

// Unlike the name, the length affects playback here: it decides when a track is cut.
Engine::AudioClipPtr Clip(const char* name, float length)
{
    return std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, length, ""});
}

using NotifyingSettings = Testing::NotifyingAudioSettings;

class AudioServiceTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        auto& root = Engine::GameObject::Create("AudioService");
        component = &root.AddComponent<AudioServiceComponent>();
        component->ResetLayout();
        // The quiet clip is listed twice, with 0.4 and then 0.9, to show that the first entry
        // wins. The loud clip is left out and so plays at 1.0.
        component->SetTables(
            std::make_shared<CommonSounds>(std::vector<CommonSounds::ClipWithId>{{CommonSoundIds::ButtonClick, click}}),
            std::make_shared<VolumeConfig>(std::vector<VolumeConfig::ClipVolume>{{quiet, 0.4f}, {quiet, 0.9f}}));
        service = std::make_unique<AudioService>(*component, settings);
    }

    [[nodiscard]] Engine::AudioSource& Music() const { return *component->MusicSource(); }
    [[nodiscard]] Engine::AudioSource& Sound() const { return *component->SoundSource(); }
    // Turns seconds into frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame,
    // so 1.5 s gives 15 frames even if the float product falls slightly below 15.
    void Seconds(float seconds) { StepFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    Engine::AudioClipPtr click = Clip("click", 0.2f);
    Engine::AudioClipPtr quiet = Clip("quiet", 60.0f);
    Engine::AudioClipPtr loud = Clip("loud", 60.0f);
    std::shared_ptr<NotifyingSettings> settings = std::make_shared<NotifyingSettings>();
    AudioServiceComponent* component = nullptr;
    std::unique_ptr<AudioService> service;
};

TEST_F(AudioServiceTests, OneShotsFollowTheSoundSwitchAndTheForcedMute)
{
    settings->SetSoundMuted(true);
    EXPECT_TRUE(Sound().Mute());
    service->PlayOneShot(CommonSoundIds::ButtonClick);
    EXPECT_EQ(Sound().OneShotCount(), 0u);
    settings->SetSoundMuted(false);
    EXPECT_FALSE(Sound().Mute()) << "applied at the change";
    service->PlayOneShot(CommonSoundIds::ButtonClick);
    // An unknown id is ignored, so the count below stays at 1.
    service->PlayOneShot("no-such-sound");
    EXPECT_EQ(Sound().OneShotCount(), 1u);

    // The forced mute differs from the player's switch: a one-shot is still started but can't be
    // heard, while the switch stops it from being started at all.
    service->SetMuted(true);
    EXPECT_TRUE(Sound().Mute());
    EXPECT_TRUE(Music().Mute());
    service->PlayOneShot(click);
    EXPECT_EQ(Sound().OneShotCount(), 2u) << "played, on a muted source";
    // The two mutes add up. When the forced one is lifted, sound returns, but music stays silent
    // because its own switch is now on.
    settings->SetMusicMuted(true);
    service->SetMuted(false);
    EXPECT_FALSE(Sound().Mute());
    EXPECT_TRUE(Music().Mute());
}

TEST_F(AudioServiceTests, VolumesComeFromTheTableAndADuplicateKeepsTheFirst)
{
    EXPECT_FLOAT_EQ(service->GetVolume(quiet), 0.4f);
    EXPECT_FLOAT_EQ(service->GetVolume(loud), 1.0f);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error,
                              "Clip listed twice in the volume table, the first entry is kept: quiet"));
}

TEST_F(AudioServiceTests, PlaylistFadesInAndIsCutBeforeTheEnd)
{
    service->PlayMusicClips({quiet});
    Seconds(0.1f);
    ASSERT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), quiet);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f) << "ramped to the clip's table volume";
    // About 56.1 s have passed after this step, just short of the cut at 57 s, which is 3 s before
    // the end of the 60 s clip. The next 1.5 s cross it, and the track is then roughly half a
    // second into its new run.
    Seconds(54.0f);
    EXPECT_GT(Music().Time(), 55.0f);
    Seconds(1.5f);
    EXPECT_LT(Music().Time(), 1.0f) << "cut 3 s before its end and started again";
    EXPECT_LT(Music().Volume(), 0.4f) << "fading in from silence";
}

TEST_F(AudioServiceTests, TheSamePlaylistGoesOnAndAnotherFadesOverToIt)
{
    service->PlayMusicClips({quiet});
    Seconds(5.0f);
    const float played = Music().Time();
    // The same clip with another volume counts as the same playlist, so the position runs on while
    // the volume moves to 0.8.
    service->PlayMusic({AudioClipWithSettings(quiet, 0.8f)});
    Seconds(2.0f);
    EXPECT_GT(Music().Time(), played) << "no restart";
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);

    service->PlayMusicClips({loud});
    // Halfway through the change the old clip is still on the source at a falling volume. The new
    // one is in place after the second step.
    Seconds(1.0f);
    EXPECT_EQ(Music().Clip(), quiet) << "the old clip fades out first";
    EXPECT_LT(Music().Volume(), 0.8f);
    Seconds(1.0f);
    EXPECT_EQ(Music().Clip(), loud);
}

TEST_F(AudioServiceTests, AShortClipPlaysToItsEndInsteadOfRestartingEveryFrame)
{
    // At 2 s the clip is shorter than the 3 s cut, so a cut point counted from its end would lie
    // before its start and be passed on every frame. A position above 0.8 s after one second shows
    // that it keeps playing.
    auto jingle = Clip("jingle", 2.0f);
    service->PlayMusicClips({jingle});
    Seconds(1.0f);
    EXPECT_GT(Music().Time(), 0.8f);
}
} // namespace
