#pragma once

namespace Engine
{
class Scene;
class SceneRegistry;
class Transform;
} // namespace Engine

namespace CustomTools::TutorialUI
{
class Finger;
}

namespace Content
{
// "TutorialUi": the tutorial overlay with its input blocker, the two visibility limiters, the clickable holes and
// the finger.
void RegisterTutorialUiScene(Engine::SceneRegistry& scenes);
// Builds the overlay into a scene that is being loaded.
void BuildTutorialUiScene(Engine::Scene& scene);
// A hidden tutorial hand under the parent, drawn on a canvas of its own at the sorting order.
CustomTools::TutorialUI::Finger& BuildTutorialFinger(Engine::Transform& parent, int sortingOrder);
} // namespace Content
