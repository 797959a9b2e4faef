#include "scenes/BootContent.h"

#include "Boot/EventSystemInstallState.h"
#include "Boot/GameBoot.h"
#include "Hollin/AssetLoading/ContentAssetCatalog.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneRegistry.h"
#include "scenes/LoadingScreenScenes.h"
#include "scenes/TextResources.h"

namespace Content
{
void RegisterBootContent()
{
    auto& scenes = Engine::SceneRegistry::Global();
    scenes.Register(Hollin::SceneLoading::SceneNames::Bootstrap, [](Engine::Scene& scene)
                    { Engine::GameObject::Create("GameBoot", scene).AddComponent<Boot::GameBoot>(); });
    RegisterLoadingScreenScenes(scenes);
    scenes.Register(Hollin::SceneLoading::SceneNames::MainMenu,
                    [](Engine::Scene& scene) { Engine::GameObject::Create("Main Menu", scene); });

    auto& catalog = Hollin::AssetLoading::ContentAssetCatalog::Global();
    catalog.RegisterBuiltin<Engine::ObjectTemplate>(
        Boot::EventSystemInstallState::kTemplatePath,
        [] { return std::make_shared<Engine::ObjectTemplate>("EventSystem", [](Engine::GameObject& /*root*/) {}); });
    RegisterTextResources(catalog);
}
} // namespace Content
