#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class SceneManager;
}

namespace Hollin::Utils
{
// Reloads the active scene by its build index in single mode, which unloads every loaded scene. That bypasses
// the game's scene services (menus, loading screens), so no scene of the game carries it.
class RestartSceneButton : public Engine::DI::Injectable<RestartSceneButton, ClickableButton>
{
public:
    void Construct(Engine::SceneManager& sceneManager) { _sceneManager = &sceneManager; }

protected:
    void OnClicked() override;

private:
    Engine::SceneManager* _sceneManager = nullptr;
};
} // namespace Hollin::Utils
