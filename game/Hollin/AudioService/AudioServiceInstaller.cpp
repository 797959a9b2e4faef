/*
 * Loads the audio template, instantiates it into the persistent scene and builds the AudioService
 * around the component found on it. IAssetProvider and Engine::Runtime must be resolvable
 * beforehand. The service is bound last, so a failure on the way throws before IAudioService is
 * bound here.
 */
#include "Hollin/AudioService/AudioServiceInstaller.h"

#include <stdexcept>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "Hollin/AudioService/AudioService.h"
#include "Hollin/AudioService/EmptyAudioSettings.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::AudioService
{
Engine::Task<> AudioServiceInstaller::InstallAsync(std::shared_ptr<Engine::DI::Container> container)
{
    auto assetProvider = container->Resolve<AssetLoading::IAssetProvider>();
    auto loading = assetProvider->Load<Engine::ObjectTemplate>(kTemplateKey, AssetLoading::AssetUnloadOption::Never);
    std::shared_ptr<Engine::ObjectTemplate> objectTemplate = co_await loading;
    // Load answers null both for a failed load and for an asset that is not an ObjectTemplate.
    if (!objectTemplate)
    {
        throw std::runtime_error(std::string("No template ") + kTemplateKey);
    }
    Engine::TemplateOptions options;
    options.TargetScene = &container->Resolve<Engine::Runtime>()->PersistentScene();
    auto& instance = objectTemplate->Instantiate(options, container.get());
    auto* component = instance.GetComponent<AudioServiceComponent>();
    if (component == nullptr)
    {
        throw std::runtime_error(std::string("The template ") + kTemplateKey + " has no AudioServiceComponent");
    }
    // Settings bound earlier win. The fallback must be in place before Instantiate, since the
    // service's constructor needs IAudioSettings.
    if (!container->HasBinding<IAudioSettings>())
    {
        container->Bind<EmptyAudioSettings>().As<IAudioSettings>();
    }
    auto service = container->Instantiate<AudioService>(*component);
    container->Bind<AudioService>().As<IAudioService>().FromInstance(service);
}
} // namespace Hollin::AudioService
