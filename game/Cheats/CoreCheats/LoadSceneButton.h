#pragma once

#include <string>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class SceneManager;
}

namespace Cheats::CoreCheats
{
// Loads a scene straight through the engine, replacing every loaded scene; the game's loader, loading screens and
// state machine are not involved.
class LoadSceneButton : public Engine::DI::Injectable<LoadSceneButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(Engine::SceneManager& sceneManager) { _sceneManager = &sceneManager; }
    void SetTargetScene(std::string sceneName) { _targetScene = std::move(sceneName); }

protected:
    void OnClicked() override;

private:
    std::string _targetScene;
    Engine::SceneManager* _sceneManager = nullptr;
};
} // namespace Cheats::CoreCheats
