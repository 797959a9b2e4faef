#pragma once

#include <memory>

namespace Engine
{
class ObjectTemplate;
class Scene;
class Transform;
namespace DI
{
class SceneContext;
}
} // namespace Engine

namespace Content
{
// Adds the in-level screen's dialogs and result screens to the "GameplayUI" scene: its popup manager, the input
// blocker, the leave button with its confirm dialog, the ally shop shown during fights, the win and lose screens
// with their game-over manager. The controls along the screen edges go under the safe-area root.
void AddInLevelScreens(Engine::Scene& scene, Engine::DI::SceneContext& context, Engine::Transform& canvas,
                       Engine::Transform& safeArea);

// The confirm dialog (title, description, accept and reject buttons).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> ConfirmPopupTemplate();
// The no-coins offer: the reward text and the video button.
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> NoCoinsPopupTemplate();
} // namespace Content
