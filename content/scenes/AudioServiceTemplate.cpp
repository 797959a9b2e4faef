#include "scenes/AudioServiceTemplate.h"

#include <memory>
#include <vector>

#include "Hollin/AudioService/AudioServiceComponent.h"
#include "Hollin/AudioService/AudioServiceInstaller.h"
#include "Hollin/AudioService/CommonSoundIds.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"

namespace Content
{
namespace
{
using namespace Hollin::AudioService;

Engine::AudioClipPtr Clip(const char* name, float length)
{
    // Silent placeholders: the game ships no sound files yet.
    return std::make_shared<const Engine::AudioClip>(Engine::AudioClip{name, length, ""});
}
} // namespace

void RegisterAudioServiceTemplate(Engine::AssetCatalog& catalog)
{
    std::vector<CommonSounds::ClipWithId> common;
    for (const char* id : {CommonSoundIds::MenuUpgrade, CommonSoundIds::GameplayWin, CommonSoundIds::GameplayLose,
                           CommonSoundIds::ButtonClick, CommonSoundIds::ButtonClickClose, CommonSoundIds::ButtonPlay,
                           CommonSoundIds::ButtonGoToAction, CommonSoundIds::Achievement})
    {
        common.push_back({id, Clip(id, 0.4f)});
    }
    auto sounds = std::make_shared<const CommonSounds>(std::move(common));
    auto volumes = std::make_shared<const VolumeConfig>(
        std::vector<VolumeConfig::ClipVolume>{{sounds->FindClip(CommonSoundIds::ButtonClick), 0.6f}});
    catalog.RegisterTemplate(AudioServiceInstaller::kTemplateKey,
                             [sounds, volumes](Engine::GameObject& root)
                             {
                                 auto& component = root.AddComponent<AudioServiceComponent>();
                                 component.ResetLayout();
                                 component.SetTables(sounds, volumes);
                             });
}
} // namespace Content
