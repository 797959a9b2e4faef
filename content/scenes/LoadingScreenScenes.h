#pragma once

namespace Engine
{
class SceneRegistry;
}

namespace Content
{
// "LoadingScreen Default" and "LoadingScreen Doors": a cover with its show and hide clips.
void RegisterLoadingScreenScenes(Engine::SceneRegistry& scenes);
} // namespace Content
