/*
 * Puts the start-up content into the engine's global registries: scenes into SceneRegistry,
 * configs and assets into AssetCatalog, and the event system's template into Resources.
 * RegisterBootContent does this in one pass, handing the shared registries to the registering
 * functions of the other content modules. The scene and the template defined here are given as
 * lambdas, which build into whichever scene or root object they receive.
 */
#include "scenes/BootContent.h"

#include "Boot/EventSystemInstallState.h"
#include "Boot/GameBoot.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Meta/MetaDataAssets.h"
#include "art/CursorSprites.h"
#include "art/IconPainters.h"
#include "art/UiSprites.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/EventSystem.h"
#include "fight/FightViewConfigs.h"
#include "scenes/AdPlayingCardTemplate.h"
#include "scenes/AnalyticsServiceTemplate.h"
#include "scenes/AudioServiceTemplate.h"
#include "scenes/BoardScene.h"
#include "scenes/DebugObjectsTemplates.h"
#include "scenes/GameplayScenes.h"
#include "scenes/GameplayViewConfigs.h"
#include "scenes/LoadingScreenScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuScreens.h"
#include "scenes/PopupManagerTemplate.h"
#include "scenes/TextResources.h"
#include "scenes/TutorialUiScene.h"
#include "scenes/UiViewConfigs.h"

namespace Content
{
// Has to run before the first scene is opened, because "Bootstrap" can be found by its name only
// once its builder is in the registry.
void RegisterBootContent()
{
    auto& scenes = Engine::SceneRegistry::Global();
    // The lambda captures nothing, so the registry can keep it and run it after this function has
    // returned.
    scenes.Register(Hollin::SceneLoading::SceneNames::Bootstrap, [](Engine::Scene& scene)
                    { Engine::GameObject::Create("GameBoot", scene).AddComponent<Boot::GameBoot>(); });
    RegisterLoadingScreenScenes(scenes);
    RegisterGameplayScenes(scenes);
    RegisterTutorialUiScene(scenes);
    RegisterGameplayViewConfigs(Engine::AssetCatalog::Global());
    RegisterUiViewConfigs(Engine::AssetCatalog::Global());
    RegisterMenuScreenConfigs(Engine::AssetCatalog::Global());
    RegisterFightViewConfigs(Engine::AssetCatalog::Global());
    RegisterMainMenuScene(scenes);
    RegisterBoardViewConfigs(Engine::AssetCatalog::Global());

    // The path comes from EventSystemInstallState itself, so the key registered here and the one
    // that class holds cannot drift apart.
    Engine::Resources::RegisterTemplate(Boot::EventSystemInstallState::kTemplatePath,
                                        [](Engine::GameObject& root) { root.AddComponent<Engine::EventSystem>(); });
    RegisterPopupManagerTemplate();
    RegisterTextResources(Engine::AssetCatalog::Global());
    RegisterAudioServiceTemplate(Engine::AssetCatalog::Global());
    RegisterDebugObjectsTemplates(Engine::AssetCatalog::Global());
    RegisterCursorSprites();
    RegisterUiPainters();
    RegisterAdPlayingCardTemplate();
    IconPainters::Register();
    IconPainters::RegisterTextSprites();
    RegisterAnalyticsServiceTemplate(Engine::AssetCatalog::Global());
    Meta::MetaDataAssets::Register(Engine::AssetCatalog::Global());
}
} // namespace Content
