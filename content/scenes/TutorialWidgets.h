#pragma once

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Content
{
// Lets the tutorials lock the button on that object (not interactable, drawn in grey).
void MakeLockable(Engine::GameObject& button);
// The level screen's tutorial widgets: the skip button and the tutorials-only caption above the tutorial overlay,
// and the soft buy hint with its own finger over the unit row found under the canvas.
void AddTutorialWidgets(Engine::Transform& canvas);
} // namespace Content
