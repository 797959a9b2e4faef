#pragma once

namespace Engine
{
class Scene;
class SceneRegistry;
} // namespace Engine

namespace Content
{
// "TutorialUi": the tutorial overlay with its input blocker, the two visibility limiters, the clickable holes and
// the finger.
void RegisterTutorialUiScene(Engine::SceneRegistry& scenes);
// Builds the overlay into a scene that is being loaded.
void BuildTutorialUiScene(Engine::Scene& scene);
} // namespace Content
