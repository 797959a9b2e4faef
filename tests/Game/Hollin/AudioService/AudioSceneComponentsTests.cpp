// The sound components a scene carries: button clicks, sounds on enable and destroy, scene music and sources
// that follow the player's switches.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AudioService/AmbientSource.h"
#include "Hollin/AudioService/ButtonClickSound.h"
#include "Hollin/AudioService/ButtonCustomClickSound.h"
#include "Hollin/AudioService/CommonSoundIds.h"
#include "Hollin/AudioService/IAudioService.h"
#include "Hollin/AudioService/LoopedAudioSource.h"
#include "Hollin/AudioService/OnDestroySound.h"
#include "Hollin/AudioService/OnEnableMusic.h"
#include "Hollin/AudioService/OnEnableSound.h"
#include "Hollin/AudioService/SceneMusic.h"
#include "Support/Game/NotifyingAudioSettings.h"
#include "Support/UiFixture.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Ui/Button.h"

namespace
{
using namespace Hollin::AudioService;

// The length of one second is arbitrary, because the recording service notes clip names and plays
// nothing.
Engine::AudioClipPtr Clip(const char* name)
{
    return std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, 1.0f, ""});
}

// Writes down what it was asked to play.
class RecordingAudioService : public IAudioService
{
public:
    // Records how many clips were passed, not which ones, so a two-clip list becomes "music 2".
    void PlayMusic(std::vector<AudioClipWithSettings> clips) override
    {
        Calls.push_back("music " + std::to_string(clips.size()));
    }
    // These overrides leave no entry. Tests compare the whole list, so a component that used one
    // of them would show up as a missing call.
    void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& /*clips*/) override {}
    void PlayOneShot(const Engine::AudioClipPtr& clip) override
    {
        // A null clip is written as "none", so a component without a clip would give a failed
        // comparison and not a crash.
        Calls.push_back("clip " + (clip ? clip->Name : std::string("none")));
    }
    // The different prefix shows which overload was called, by sound id or by clip.
    void PlayOneShot(const std::string& commonSoundId) override { Calls.push_back("common " + commonSoundId); }
    Engine::Task<> PlayOneShotAsync(std::string /*commonSoundId*/) override { return Engine::CompletedTask(); }
    Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr /*clip*/) override { return Engine::CompletedTask(); }
    void SetMuted(bool /*isMuted*/) override {}

    std::vector<std::string> Calls;
};

class AudioSceneComponentsTests : public Testing::UiFixture
{
protected:
    // The button sits on the same object as its image, and the object's name is what the driver
    // later uses to click it.
    Engine::Button& MakeButton(const std::string& name, Engine::Vector2 position)
    {
        auto& image = MakeImage(name, nullptr, position);
        return image.GetGameObject().AddComponent<Engine::Button>();
    }

    std::shared_ptr<RecordingAudioService> audio = std::make_shared<RecordingAudioService>();
    std::shared_ptr<Testing::NotifyingAudioSettings> settings = std::make_shared<Testing::NotifyingAudioSettings>();
};

TEST_F(AudioSceneComponentsTests, ClicksPlayTheCommonButtonSoundOrTheButtonsOwnClip)
{
    // The buttons stand 200 units apart so that a click on one doesn't land on another.
    auto& plain = MakeButton("Plain", {-200.0f, 0.0f});
    plain.GetGameObject().AddComponentWith<ButtonClickSound>([&](ButtonClickSound& sound) { sound.Construct(audio); });
    auto& named = MakeButton("Named", {0.0f, 0.0f});
    named.GetGameObject().AddComponentWith<ButtonClickSound>(
        [&](ButtonClickSound& sound)
        {
            sound.Construct(audio);
            // Replaces the default id, so this button asks for popup-open where the plain one asks
            // for the common click.
            sound.SetSoundId("popup-open");
        });
    auto& custom = MakeButton("Custom", {200.0f, 0.0f});
    custom.GetGameObject().AddComponentWith<ButtonCustomClickSound>(
        [&](ButtonCustomClickSound& sound)
        {
            sound.Construct(audio);
            sound.SetClip(Clip("ding"));
        });

    ASSERT_TRUE(Driver->Click("Plain"));
    ASSERT_TRUE(Driver->Click("Named"));
    ASSERT_TRUE(Driver->Click("Custom"));
    // A fourth click on the first button shows that it plays again and that the clicks on the
    // others didn't change its sound.
    ASSERT_TRUE(Driver->Click("Plain"));
    EXPECT_EQ(audio->Calls,
              (std::vector<std::string>{"common " + std::string(CommonSoundIds::ButtonClick), "common popup-open",
                                        "clip ding", "common " + std::string(CommonSoundIds::ButtonClick)}));
}

TEST_F(AudioSceneComponentsTests, EnableDestroyAndSceneMusicPlayAtTheirMoments)
{
    auto& object = Engine::GameObject::Create("Chest");
    // The service and clip are set in the callback because the sound plays as soon as the
    // component is enabled. Setting them after the component was added would be too late for the
    // first "clip open".
    object.AddComponentWith<OnEnableSound>(
        [&](OnEnableSound& sound)
        {
            sound.Construct(audio);
            sound.SetClip(Clip("open"));
        });
    object.AddComponentWith<OnDestroySound>(
        [&](OnDestroySound& sound)
        {
            sound.Construct(audio);
            sound.SetClip(Clip("break"));
        });
    object.AddComponentWith<OnEnableMusic>(
        [&](OnEnableMusic& music)
        {
            music.Construct(audio);
            music.SetClips({AudioClipWithSettings(Clip("theme")), AudioClipWithSettings(Clip("theme 2"))});
        });
    // The destroy sound was added between the other two and has no entry, since adding and
    // enabling must not trigger it.
    EXPECT_EQ(audio->Calls, (std::vector<std::string>{"clip open", "music 2"}));

    // Switching off adds nothing. Switching on again adds one entry for the sound and one for the
    // music, in the order the components were added.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(audio->Calls, (std::vector<std::string>{"clip open", "music 2", "clip open", "music 2"}))
        << "every enable plays again";

    audio->Calls.clear();
    Engine::Object::Destroy(&object);
    // Destruction is checked after a frame has run. The list then holds the break sound alone, so
    // the enable components add nothing while going away.
    StepFrames(1);
    EXPECT_EQ(audio->Calls, (std::vector<std::string>{"clip break"}));

    audio->Calls.clear();
    // Added without a setup callback, so this component is already active when its clips and
    // service arrive. The music starts from Construct, which therefore has to come after SetClips
    // here.
    auto& scene = Engine::GameObject::Create("Scene Music").AddComponent<SceneMusic>();
    scene.SetClips({AudioClipWithSettings(Clip("level"))});
    EXPECT_TRUE(audio->Calls.empty()) << "nothing before its services are injected";
    scene.Construct(audio);
    EXPECT_EQ(audio->Calls, (std::vector<std::string>{"music 1"}));
}

TEST_F(AudioSceneComponentsTests, AmbientSourcesFollowMusicAndLoopedSourcesFollowSound)
{
    auto& ambientObject = Engine::GameObject::Create("Wind");
    auto& wind = ambientObject.AddComponent<Engine::AudioSource>();
    auto& ambient = ambientObject.AddComponent<AmbientSource>();
    ambient.SetMusicSource(wind);
    auto& loopObject = Engine::GameObject::Create("Engine Hum");
    auto& hum = loopObject.AddComponent<Engine::AudioSource>();
    auto& looped = loopObject.AddComponent<LoopedAudioSource>();
    looped.SetSoundSource(hum);

    // The switch is turned before Construct, so the ambient source must read the current state at
    // injection and can't rely on a change event. The hum stays audible because it follows the
    // other switch.
    settings->SetMusicMuted(true);
    ambient.Construct(settings);
    looped.Construct(settings);
    EXPECT_TRUE(wind.Mute()) << "applied at once";
    EXPECT_FALSE(hum.Mute());

    settings->SetSoundMuted(true);
    EXPECT_TRUE(hum.Mute());
    settings->SetMusicMuted(false);
    EXPECT_FALSE(wind.Mute());
    EXPECT_TRUE(hum.Mute()) << "the music switch leaves looped sounds alone";

    looped.SetClip(Clip("hum"));
    // Play takes the wanted state: true puts the clip on the source and starts it, false stops it.
    looped.Play(true);
    EXPECT_TRUE(hum.IsPlaying());
    ASSERT_NE(hum.Clip(), nullptr);
    EXPECT_EQ(hum.Clip()->Name, "hum");
    looped.Play(false);
    EXPECT_FALSE(hum.IsPlaying());

    // Gone sources stop listening: later switches reach no dead component.
    Engine::Object::Destroy(&ambientObject);
    Engine::Object::Destroy(&loopObject);
    StepFrames(1);
    // Both events must have lost their subscribers by now. Otherwise the two switches below would
    // call into destroyed components.
    EXPECT_FALSE(settings->MusicStateChanged().HasSubscribers());
    EXPECT_FALSE(settings->SoundStateChanged().HasSubscribers());
    settings->SetMusicMuted(true);
    settings->SetSoundMuted(false);
}

TEST_F(AudioSceneComponentsTests, SourcesNeverInjectedAreDestroyedQuietly)
{
    auto& object = Engine::GameObject::Create("Unwired");
    auto& source = object.AddComponent<Engine::AudioSource>();
    // Construct is skipped on purpose for both components, so they have no settings to unsubscribe
    // from when the object is destroyed.
    object.AddComponent<AmbientSource>().SetMusicSource(source);
    object.AddComponent<LoopedAudioSource>().SetSoundSource(source);
    Engine::Object::Destroy(&object);
    StepFrames(1);
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, ""));
}
} // namespace
