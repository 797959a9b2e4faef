#pragma once

namespace Engine
{
class Scene;
class Transform;
namespace DI
{
class SceneContext;
}
} // namespace Engine

namespace Core::General
{
class GeneralComponentsInstaller;
}

namespace Content
{
// The world the fight is seen in, laid out in world units (the main camera shows 10.8 x 19.2 of them, so one unit
// is 100 reference pixels): the fight runs on a strip across the upper middle of the screen, under the in-level
// counters.
struct FightLayout
{
    static constexpr float kCameraSize = 9.6f;
    static constexpr float kTowerX = 4.0f;
    static constexpr float kGroundY = 1.2f;
    static constexpr float kTowerY = 3.6f;
    static constexpr float kLaneY = 2.7f;
    static constexpr float kSpawnX = 3.2f;
};

// The fight's part of the "Gameplay" scene: the scene's main camera (and its overlay camera), the arena with its
// skin changer, the enemy's tower on the right and the player's on the left with their spawn boxes and bars, the
// fight itself, and the installers that put the fight and the cameras into the scene's container.
void BuildFight(Engine::Scene& scene, Engine::DI::SceneContext& context,
                Core::General::GeneralComponentsInstaller& general);

// The fight's part of the "GameplayUI" scene, under the screen's canvas: the flight of a won wave's coins to the
// money counter, and a stand-in button that starts the fight.
void BuildFightUi(Engine::Transform& canvas);
} // namespace Content
