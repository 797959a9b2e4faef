#pragma once

namespace Engine
{
class GameObject;
}

namespace Content
{
// The developer tools of every build, under the root of the debug objects: the cheats canvas with its opener
// (F1 on a desktop), its views and popups, the hide button with its reveal overlay, and the capture cursor.
void AddDeveloperTools(Engine::GameObject& root);
} // namespace Content
