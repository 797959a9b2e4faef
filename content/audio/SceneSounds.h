#pragma once

#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneRegistry.h"

namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

namespace Content
{
// The sound pass over built scenes and templates, so the choice of the interface's sounds sits in one place: every
// button gets its click (closing, playing, going to the fight, upgrading and collecting have their own), every popup
// its opening sound, and the win and lose screens their jingles when they show.
class SceneSounds
{
public:
    // Dresses the object and everything under it, inactive objects included; what already has a sound is kept.
    static void Dress(Engine::GameObject& root);
    static void Dress(Engine::Scene& scene);
    // A builder that dresses what the given builder made.
    [[nodiscard]] static Engine::ObjectTemplate::Builder Dressed(Engine::ObjectTemplate::Builder builder);
    [[nodiscard]] static Engine::SceneRegistry::Builder DressedScene(Engine::SceneRegistry::Builder builder);
};
} // namespace Content
