#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "engine/Async/Task.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/DI/TypeNames.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Analytics
{
// Container helpers of the analytics start-up.
class DiContainerExtensions
{
public:
    // The first T already in a loaded scene; else a copy of the template at the key, injected from the container
    // and kept across scene changes, and its T. Fails when the template is missing or carries no T.
    template <class T>
    static Engine::Task<T*> InstantiateSingletonFromPath(std::shared_ptr<Engine::DI::Container> container,
                                                         std::string path)
    {
        auto runtime = container->Resolve<Engine::Runtime>();
        if (auto* existing = runtime->FindFirstObjectOfType<T>())
        {
            co_return existing;
        }
        auto assetProvider = container->Resolve<AssetLoading::IAssetProvider>();
        auto loading = assetProvider->Load<Engine::ObjectTemplate>(path, AssetLoading::AssetUnloadOption::Never);
        std::shared_ptr<Engine::ObjectTemplate> objectTemplate = co_await loading;
        if (!objectTemplate)
        {
            throw std::runtime_error("No template " + path);
        }
        Engine::TemplateOptions options;
        options.TargetScene = &runtime->PersistentScene();
        auto& instance = container->InstantiateTemplate(*objectTemplate, options);
        auto* component = instance.GetComponent<T>();
        if (component == nullptr)
        {
            throw std::runtime_error("The template " + path + " has no " + Engine::DI::TypeName<T>());
        }
        co_return component;
    }
};
} // namespace Hollin::Analytics
