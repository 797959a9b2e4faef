/*
 * Checks how StageMusic picks a playlist when a stage starts: the first entry for that stage is
 * played whole, and a stage with no entry makes no call. The component gets its audio service from
 * the container, so the test binds a recording one before adding it.
 */
#include "Core/StageMusic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/Container.h"

namespace
{
using Core::GameLoop::GameplayStage;
using ::testing::ElementsAre;

// Keeps the playlists passed to PlayMusicClips and ignores the other calls.
class RecordingAudio : public Hollin::AudioService::IAudioService
{
public:
    void PlayMusic(std::vector<Hollin::AudioService::AudioClipWithSettings> /*clips*/) override {}
    void PlayMusicClips(const std::vector<Engine::AudioClipPtr>& clips) override { Playlists.push_back(clips); }
    void PlayOneShot(const Engine::AudioClipPtr& /*clip*/) override {}
    void PlayOneShot(const std::string& /*commonSoundId*/) override {}
    Engine::Task<> PlayOneShotAsync(std::string /*commonSoundId*/) override { return Engine::CompletedTask(); }
    Engine::Task<> PlayOneShotAsync(Engine::AudioClipPtr /*clip*/) override { return Engine::CompletedTask(); }
    void SetMuted(bool /*isMuted*/) override {}

    std::vector<std::vector<Engine::AudioClipPtr>> Playlists;
};

class StageMusicTests : public Testing::RuntimeFixture
{
};

TEST_F(StageMusicTests, FirstEntryOfTheStagePlaysAndAStageWithoutOneKeepsTheMusic)
{
    auto audio = std::make_shared<RecordingAudio>();
    Engine::DI::Container container(nullptr, "Gameplay");
    container.Bind<Hollin::AudioService::IAudioService>().FromInstance(audio);
    auto calm = std::make_shared<Engine::AudioClip>();
    auto calmToo = std::make_shared<Engine::AudioClip>();
    auto unused = std::make_shared<Engine::AudioClip>();
    auto& music = container.AddComponent<Core::StageMusic>(Engine::GameObject::Create("Music"));
    // Two entries share the Prepare stage. Only the clips of the first may be played, in their
    // given order.
    music.SetClips({Core::ClipByStage{GameplayStage::Prepare, {calm, calmToo}},
                    Core::ClipByStage{GameplayStage::Prepare, {unused}}});
    auto wave = Testing::MakeTestLevel(1, 1)->Waves()[0];

    music.OnStageStart(GameplayStage::Prepare, wave);
    // Action has no entry, so the music from Prepare must go on without a new call.
    music.OnStageStart(GameplayStage::Action, wave);

    // Exactly one playlist proves both rules: neither the second Prepare entry nor the Action
    // stage added one.
    ASSERT_EQ(audio->Playlists.size(), 1u);
    EXPECT_THAT(audio->Playlists[0], ElementsAre(calm, calmToo));
}
} // namespace
