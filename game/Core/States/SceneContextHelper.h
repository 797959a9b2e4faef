#pragma once

#include <string>

namespace Engine
{
class Runtime;
}
namespace Engine::DI
{
class SceneContext;
}

namespace Core::States
{
// Reaches the scene context of a loaded scene by the scene's name.
class SceneContextHelper
{
public:
    // The first active scene context whose object lies in the named scene; throws std::runtime_error when none.
    [[nodiscard]] static Engine::DI::SceneContext& FindContextInScene(const Engine::Runtime& runtime,
                                                                      const std::string& sceneName);
    static void RunContextInScene(const Engine::Runtime& runtime, const std::string& sceneName);
};
} // namespace Core::States
