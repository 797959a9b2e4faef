/*
 * Registers the audio service's template under the installer's key. Its builder collects the
 * common sounds by id, adds the component to the root, and hands it that table together with a
 * table of volumes per clip. Both tables are shared as const, so they do not change once handed
 * over.
 */
#include "scenes/AudioServiceTemplate.h"

#include <memory>
#include <vector>

#include "Hollin/AudioService/AudioServiceComponent.h"
#include "Hollin/AudioService/AudioServiceInstaller.h"
#include "Hollin/AudioService/CommonSoundIds.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"

namespace Content
{
namespace
{
using namespace Hollin::AudioService;

// Music sits under the effects; the click is the most frequent sound, so it is the quietest.
std::shared_ptr<const VolumeConfig> MakeVolumes()
{
    // Volumes are tied to the clip, not to its name, so each entry is fetched through SoundClips
    // as the common table does.
    std::vector<VolumeConfig::ClipVolume> volumes{{SoundClips::Get(CommonSoundIds::ButtonClick), 0.6f},
                                                  {SoundClips::Get(SoundNames::CurrencyTick), 0.5f}};
    // The four music tracks share 0.45, which keeps them under the 0.6 of the click and the 0.5 of
    // the currency tick.
    for (const char* music :
         {SoundNames::MusicMenuA, SoundNames::MusicMenuB, SoundNames::MusicPrepare, SoundNames::MusicAction})
    {
        volumes.push_back({SoundClips::Get(music), 0.45f});
    }
    return std::make_shared<const VolumeConfig>(std::move(volumes));
}
} // namespace

void RegisterAudioServiceTemplate(Engine::AssetCatalog& catalog)
{
    // The clips are read when the template is built, once the data folder is known.
    catalog.RegisterTemplate(AudioServiceInstaller::kTemplateKey,
                             [](Engine::GameObject& root)
                             {
                                 std::vector<CommonSounds::ClipWithId> common;
                                 // One id serves both as the key in the table and as the name of
                                 // the clip, so a sound added here needs a clip of the same name.
                                 for (const char* id : {CommonSoundIds::MenuUpgrade, CommonSoundIds::GameplayWin,
                                                        CommonSoundIds::GameplayLose, CommonSoundIds::ButtonClick,
                                                        CommonSoundIds::ButtonClickClose, CommonSoundIds::ButtonPlay,
                                                        CommonSoundIds::ButtonGoToAction, CommonSoundIds::Achievement})
                                 {
                                     common.push_back({id, SoundClips::Get(id)});
                                 }
                                 auto& component = root.AddComponent<AudioServiceComponent>();
                                 component.ResetLayout();
                                 component.SetTables(std::make_shared<const CommonSounds>(std::move(common)),
                                                     MakeVolumes());
                             });
}
} // namespace Content
