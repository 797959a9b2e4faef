/*
 * Plays clips through an AudioSource whose mixer is a NullAudioMixer, which records calls and
 * counts voices instead of making sound. The fixture installs a new mixer before it creates the
 * source; the tests then advance game time in fixed frames and compare what the source reports
 * with what the mixer was told. The mixer and the haptics backend are both set globally, so each
 * is cleared again once its test is over. The haptics test uses the same recording idea but needs
 * no runtime.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/NullAudioMixer.h"
#include "engine/Core/GameObject.h"
#include "engine/Haptics/Haptics.h"
#include "engine/Haptics/NullHaptics.h"

namespace
{
using namespace Engine;
using Kind = NullAudioMixer::Call::Kind;

AudioClipPtr Clip(const char* name, float length)
{
    return std::make_shared<AudioClip>(AudioClip{name, length, {}});
}

class AudioSourceTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        mixer = std::make_shared<NullAudioMixer>();
        Audio::SetMixer(mixer);
        source = &GameObject::Create("Speaker").AddComponent<AudioSource>();
    }
    void TearDown() override
    {
        // The runtime goes down while this mixer is still installed; only then is the global mixer
        // cleared, so the next test does not inherit it.
        RuntimeFixture::TearDown();
        Audio::SetMixer(nullptr);
    }

    std::shared_ptr<NullAudioMixer> mixer;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTests, ClipPlaysForItsLengthInGameTime)
{
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";
    source->SetClip(Clip("Click", 0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    StepFrames(4, 0.1f);
    EXPECT_NEAR(source->Time(), 0.4f, 1e-4f);
    // At scale 0 ten frames add nothing and the clip stays at 0.4 s. The single frame after the
    // scale is restored therefore reaches 0.5 s and ends it.
    Runtime->SetTimeScale(0.0f);
    StepFrames(10, 0.1f);
    EXPECT_TRUE(source->IsPlaying()) << "a stopped clock holds the position";
    Runtime->SetTimeScale(1.0f);
    StepFrames(1, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(mixer->ActiveVoices(), 0);
}

TEST_F(AudioSourceTests, LoopingClipWrapsAndStopEndsIt)
{
    source->SetClip(Clip("Music", 1.0f));
    source->SetLoop(true);
    source->Play();
    StepFrames(25, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    // 25 frames of 0.1 s make 2.5 s, which is two full turns of the 1 s clip and 0.5 s into the
    // third.
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    // Wrapping makes no further mixer calls: the one looping play covers all three turns.
    ASSERT_EQ(mixer->Calls().size(), 1u);
    EXPECT_TRUE(mixer->Calls()[0].Loop);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(mixer->ActiveVoices(), 0);
}

TEST_F(AudioSourceTests, PlayRestartsTheClip)
{
    source->SetClip(Clip("Music", 5.0f));
    source->Play();
    StepFrames(3, 0.1f);
    source->Play();
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(mixer->ActiveVoices(), 1) << "the old voice was stopped";
}

TEST_F(AudioSourceTests, OneShotsOverlapOnOneSourceAndEndOnTheirOwn)
{
    source->SetVolume(0.5f);
    source->SetClip(Clip("Music", 10.0f));
    source->Play();
    source->PlayOneShot(Clip("Hit", 0.3f), 0.5f);
    StepFrames(1, 0.1f);
    source->PlayOneShot(Clip("Hit", 0.3f));
    EXPECT_EQ(source->OneShotCount(), 2u);
    EXPECT_EQ(mixer->ActiveVoices(), 3);
    // Index 0 is the main clip, so index 1 is the first one-shot: source volume 0.5 times its own
    // scale 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(mixer->Calls()[1].Volume, 0.25f);
    EXPECT_FALSE(mixer->Calls()[1].Loop);
    // The first hit has now run 0.3 s and ends. The second began a frame later, stands at 0.2 s
    // and needs one more frame.
    StepFrames(2, 0.1f);
    EXPECT_EQ(source->OneShotCount(), 1u);
    StepFrames(1, 0.1f);
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_TRUE(source->IsPlaying()) << "one-shots do not touch the main clip";
}

TEST_F(AudioSourceTests, MuteSilencesWithoutStoppingAndVolumeIsClamped)
{
    source->SetClip(Clip("Music", 10.0f));
    source->Play();
    source->PlayOneShot(Clip("Hit", 1.0f), 0.5f);
    // Dropping the two play calls makes the indices below count from the mute: 0 and 1 come from
    // muting, 2 and 3 from unmuting.
    mixer->ClearCalls();
    source->SetMute(true);
    ASSERT_EQ(mixer->Calls().size(), 2u);
    for (const auto& call : mixer->Calls())
    {
        EXPECT_EQ(call.Type, Kind::SetVolume);
        EXPECT_EQ(call.Volume, 0.0f);
    }
    EXPECT_TRUE(source->IsPlaying());
    source->SetMute(false);
    // Unmuting gives the one-shot its own 0.5 scale back, not the full source volume.
    EXPECT_FLOAT_EQ(mixer->Calls()[3].Volume, 0.5f);
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
}

TEST_F(AudioSourceTests, DisablingStopsEverything)
{
    source->SetClip(Clip("Music", 10.0f));
    source->Play();
    source->PlayOneShot(Clip("Hit", 1.0f));
    // Deactivating the object ends the main clip and the one-shot at once, without a frame step.
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0u);
    EXPECT_EQ(mixer->ActiveVoices(), 0);
}

TEST(HapticsTests, PulsesReachTheBackend)
{
    auto backend = std::make_shared<NullHaptics>();
    Haptics::SetBackend(backend);
    Haptics::Light();
    Haptics::Medium();
    Haptics::Heavy();
    EXPECT_EQ(backend->Pulses(),
              (std::vector<HapticPulse>{HapticPulse::Light, HapticPulse::Medium, HapticPulse::Heavy}));
    // With no backend a pulse is dropped, so the count stays at three.
    Haptics::SetBackend(nullptr);
    Haptics::Light();
    EXPECT_EQ(backend->Pulses().size(), 3u);
}
} // namespace
