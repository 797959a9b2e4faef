#pragma once

namespace Engine
{
class SceneRegistry;
}

namespace Content
{
// The "MainMenu" scene: the swipe panels (units, gameplay, talents) with the play button, and its scene context.
void RegisterMainMenuScene(Engine::SceneRegistry& scenes);
} // namespace Content
