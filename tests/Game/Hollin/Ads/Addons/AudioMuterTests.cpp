/*
 * Checks, for a rewarded and for an interstitial ad, that the sound source is muted while an ad is
 * displayed and gets its own setting back afterwards, while the music stays muted because the
 * player's setting says so. SetUp builds the audio service over settings where only the music is
 * off, then the muter over that service and the started ads. One test plays a whole simulated ad;
 * the other raises the SDK callbacks by hand, so no frame has to pass.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Game/Hollin/Ads/AdsTestFixture.h"
#include "Hollin/Ads/Addons/AudioMuter.h"
#include "Hollin/AudioService/AudioService.h"
#include "Hollin/AudioService/EmptyAudioSettings.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::Ads;
using namespace Hollin::AudioService;

class AudioMuterTests : public Testing::AdsTestFixture, public ::testing::WithParamInterface<AdFormat>
{
protected:
    void SetUp() override
    {
        AdsTestFixture::SetUp();
        auto& root = Engine::GameObject::Create("AudioService");
        component = &root.AddComponent<AudioServiceComponent>();
        component->ResetLayout();
        // The player has switched the music off and left the sound on.
        settings->SetMusicMuted(true);
        audio = std::make_shared<AudioService>(*component, settings);
        muter = std::make_shared<AudioMuter>(Ads, audio);
    }

    std::shared_ptr<EmptyAudioSettings> settings = std::make_shared<EmptyAudioSettings>();
    AudioServiceComponent* component = nullptr;
    std::shared_ptr<AudioService> audio;
    std::shared_ptr<AudioMuter> muter;
};

TEST_P(AudioMuterTests, MutesWhileAnAdIsOnScreenAndThenRestoresTheSettings)
{
    ASSERT_TRUE(component->MusicSource()->Mute());
    ASSERT_FALSE(component->SoundSource()->Mute());
    muter.reset(); // its handlers live on in the units' events

    Unit(GetParam()).ShowAd([](bool) {}, AdPayload());
    ASSERT_TRUE(StepUntil([&] { return Sdk->IsShowing(); }, 5));
    EXPECT_TRUE(component->MusicSource()->Mute());
    EXPECT_TRUE(component->SoundSource()->Mute());

    ASSERT_TRUE(StepUntilShowEnds(GetParam()));
    // The two sources prove different things: the sound shows that the mute was lifted, the music
    // that lifting it did not override the player's choice.
    EXPECT_TRUE(component->MusicSource()->Mute());
    EXPECT_FALSE(component->SoundSource()->Mute());
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioMuterTests, ::testing::Values(AdFormat::Rewarded, AdFormat::Interstitial));
TEST_P(AudioMuterTests, AnAdThatFailsAfterItWasDisplayedUnmutes)
{
    // Raised directly, without ShowAd: no hidden callback follows, so DisplayFailed alone has to
    // undo the mute.
    auto& callbacks = Sdk->Callbacks(GetParam());
    callbacks.Displayed.Raise("unit", AdInfo{});
    EXPECT_TRUE(component->SoundSource()->Mute());
    callbacks.DisplayFailed.Raise("unit", AdErrorInfo{-1, "failed", "", "display failed"}, AdInfo{});
    EXPECT_FALSE(component->SoundSource()->Mute());
    EXPECT_TRUE(component->MusicSource()->Mute()) << "the player's own setting stays";
}
} // namespace
