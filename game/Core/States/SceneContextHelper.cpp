/*
 * Looks up the scene context that belongs to a named scene among those the runtime finds, and can
 * run it directly.
 */
#include "Core/States/SceneContextHelper.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"

namespace Core::States
{
Engine::DI::SceneContext& SceneContextHelper::FindContextInScene(const Engine::Runtime& runtime,
                                                                 const std::string& sceneName)
{
    for (auto* context : runtime.FindObjectsOfType<Engine::DI::SceneContext>(false))
    {
        const Engine::Scene* scene = context->GetGameObject().GetScene();
        // A context whose object is in no scene is passed over; with two matches the first one
        // found is used.
        if (scene != nullptr && scene->Name() == sceneName)
        {
            return *context;
        }
    }
    // The result is a reference and cannot be empty, so a missing scene or context ends here.
    throw std::runtime_error("Sequence contains no matching element");
}

void SceneContextHelper::RunContextInScene(const Engine::Runtime& runtime, const std::string& sceneName)
{
    FindContextInScene(runtime, sceneName).Run();
}
} // namespace Core::States
