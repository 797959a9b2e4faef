/*
 * Walks built object trees and attaches sound components to what it finds: click sounds on
 * buttons, an opening sound on popups, a sound on enabling for the win and lose screens. The scene
 * overload calls the object one for each root, which recurses through the children and hands every
 * object to DressOne. The two builder wrappers run the given builder first and dress afterwards,
 * because the pass finds its targets by the components and names already there. Sounds that are
 * already present are kept, so dressing the same tree twice adds nothing the second time.
 */
#include "audio/SceneSounds.h"

#include <string>
#include <utility>

#include "Core/GameGrid/ButtonPlay/PlayButton.h"
#include "Hollin/AudioService/ButtonClickSound.h"
#include "Hollin/AudioService/ButtonCustomClickSound.h"
#include "Hollin/AudioService/CommonSoundIds.h"
#include "Hollin/AudioService/OnEnableSound.h"
#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "Hollin/Ui/PopupManager/PopupSounds.h"
#include "Ui/Buttons/ButtonPlay.h"
#include "Ui/InGame/GameOver/LoseScreen.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Ui/Button.h"

namespace Content
{
namespace
{
using namespace Hollin::AudioService;

// Picks one of two components: the two collect buttons, known by their object names, get a clip of
// their own, while other buttons get a common sound id.
void AddClickSound(Engine::GameObject& object, Engine::Button& button)
{
    // Either kind of click sound counts, so a button that its builder already gave a sound doesn't
    // get a second one.
    if (object.GetComponent<ButtonClickSound>() != nullptr || object.GetComponent<ButtonCustomClickSound>() != nullptr)
    {
        return;
    }
    const std::string& name = object.Name();
    if (name == "CollectButton" || name == "CollectX2Button")
    {
        auto& sound = object.AddComponent<ButtonCustomClickSound>();
        sound.SetButton(button);
        sound.SetClip(SoundClips::Get(SoundNames::RewardCollect));
        return;
    }
    const char* id = CommonSoundIds::ButtonClick;
    // The first match wins: a ClosePopupButton that is also a ButtonPlay gets the closing sound. A
    // button that matches nothing keeps ButtonClick.
    if (object.GetComponent<Hollin::Ui::ClosePopupButton>() != nullptr)
    {
        id = CommonSoundIds::ButtonClickClose;
    }
    else if (object.GetComponent<Ui::Buttons::ButtonPlay>() != nullptr)
    {
        id = CommonSoundIds::ButtonPlay;
    }
    else if (object.GetComponent<Core::GameGrid::PlayButton>() != nullptr)
    {
        id = CommonSoundIds::ButtonGoToAction;
    }
    else if (object.GetComponent<Ui::Menu::TalentUpgradeButton>() != nullptr || name == "ButtonUpgrade")
    {
        id = CommonSoundIds::MenuUpgrade;
    }
    auto& sound = object.AddComponent<ButtonClickSound>();
    sound.SetButton(button);
    sound.SetSoundId(id);
}

void AddOnEnableSound(Engine::GameObject& object, const char* clip)
{
    // With both a WinScreen and a LoseScreen on one object, the win clip would be added first and
    // the lose clip skipped here.
    if (object.GetComponent<OnEnableSound>() == nullptr)
    {
        object.AddComponent<OnEnableSound>().SetClip(SoundClips::Get(clip));
    }
}

void DressOne(Engine::GameObject& object)
{
    if (auto* button = object.GetComponent<Engine::Button>())
    {
        AddClickSound(object, *button);
    }
    if (object.GetComponent<Hollin::Ui::CloseablePopup>() != nullptr &&
        object.GetComponent<Hollin::Ui::PopupSounds>() == nullptr)
    {
        object.AddComponent<Hollin::Ui::PopupSounds>().SetClip(SoundClips::Get(SoundNames::PopupOpen));
    }
    if (object.GetComponent<Ui::InGame::WinScreen>() != nullptr)
    {
        AddOnEnableSound(object, CommonSoundIds::GameplayWin);
    }
    if (object.GetComponent<Ui::InGame::LoseScreen>() != nullptr)
    {
        AddOnEnableSound(object, CommonSoundIds::GameplayLose);
    }
}
} // namespace

void SceneSounds::Dress(Engine::GameObject& root)
{
    DressOne(root);
    Engine::Transform& transform = root.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
    {
        Dress(transform.GetChild(i).GetGameObject());
    }
}

void SceneSounds::Dress(Engine::Scene& scene)
{
    for (Engine::GameObject* root : scene.RootObjects())
    {
        Dress(*root);
    }
}

Engine::ObjectTemplate::Builder SceneSounds::Dressed(Engine::ObjectTemplate::Builder builder)
{
    // The lambda owns the moved builder, since it can run after this call has returned.
    return [builder = std::move(builder)](Engine::GameObject& root)
    {
        builder(root);
        Dress(root);
    };
}

Engine::SceneRegistry::Builder SceneSounds::DressedScene(Engine::SceneRegistry::Builder builder)
{
    return [builder = std::move(builder)](Engine::Scene& scene)
    {
        builder(scene);
        Dress(scene);
    };
}
} // namespace Content
