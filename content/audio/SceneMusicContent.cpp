/*
 * Gives a scene its music by creating a "Music" object and filling its component with clips: a
 * fixed pair for menus, or clips chosen by gameplay stage for levels.
 */
#include "audio/SceneMusicContent.h"

#include "Core/StageMusic.h"
#include "Hollin/AudioService/AudioClipWithSettings.h"
#include "Hollin/AudioService/SceneMusic.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Core/GameObject.h"

namespace Content
{
namespace
{
// The same loudness as the volume table gives the level's music.
constexpr float kMenuMusicVolume = 0.45f;
} // namespace

void AddMenuMusic(Engine::Scene& scene)
{
    Engine::GameObject::Create("Music", scene)
        .AddComponentWith<Hollin::AudioService::SceneMusic>(
            [](Hollin::AudioService::SceneMusic& music)
            {
                // Both clips carry the same volume, so neither stands out from the other; a clip
                // added here needs its volume passed too.
                music.SetClips({
                    Hollin::AudioService::AudioClipWithSettings(SoundClips::Get(SoundNames::MusicMenuA),
                                                                kMenuMusicVolume),
                    Hollin::AudioService::AudioClipWithSettings(SoundClips::Get(SoundNames::MusicMenuB),
                                                                kMenuMusicVolume),
                });
            });
}

void AddLevelMusic(Engine::Scene& scene)
{
    using Core::GameLoop::GameplayStage;
    Engine::GameObject::Create("Music", scene)
        .AddComponentWith<Core::StageMusic>(
            [](Core::StageMusic& music)
            {
                // Each stage maps to a list, here with a single clip. These are bare clips, so no
                // volume is set here, unlike in the menu.
                music.SetClips({{GameplayStage::Prepare, {SoundClips::Get(SoundNames::MusicPrepare)}},
                                {GameplayStage::Action, {SoundClips::Get(SoundNames::MusicAction)}}});
            });
}
} // namespace Content
