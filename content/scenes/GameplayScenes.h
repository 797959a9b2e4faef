#pragma once

namespace Engine
{
class SceneRegistry;
}

namespace Content
{
// Registers the two scenes of a level: "Gameplay" (the board and the fight, with its on-demand scene context) and
// "GameplayUI" (the in-level screen, whose context resolves through the "Gameplay" one).
void RegisterGameplayScenes(Engine::SceneRegistry& scenes);
} // namespace Content
