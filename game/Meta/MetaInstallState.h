#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "Meta/MetaInstallPayload.h"
#include "Meta/MetaJson.h"
#include "engine/DI/Ctor.h"

namespace Meta
{
// The boot step that loads the eight balance tables side by side and binds each in the container. The levels,
// currency and tutorial tables are bound as copies, so nothing done to them at run time reaches the loaded asset;
// the other five are bound as the loaded assets themselves.
class MetaInstallState final : public Hollin::StateMachine::IEnterableState<MetaInstallPayload>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::AssetLoading::IAssetProvider>>;

    explicit MetaInstallState(std::shared_ptr<Hollin::AssetLoading::IAssetProvider> assetProvider)
        : _assetProvider(std::move(assetProvider))
    {
    }

    Engine::Task<> EnterAsync(MetaInstallPayload payload) override;

    // reload false binds; true writes the new tables' values over the objects already bound, so whoever holds
    // them sees the new values. A failed load fails the whole once every load has ended; the others stay bound.
    Engine::Task<> InstallScriptable(MetaInstallPayload payload, bool reload);

    template <class TConfig, class TInterface>
    Engine::Task<> LoadAndInstall(std::shared_ptr<Engine::DI::Container> container, std::string key, bool reload,
                                  bool instantiate);

private:
    std::shared_ptr<Hollin::AssetLoading::IAssetProvider> _assetProvider;
};

template <class TConfig, class TInterface>
Engine::Task<> MetaInstallState::LoadAndInstall(std::shared_ptr<Engine::DI::Container> container, std::string key,
                                                bool reload, bool instantiate)
{
    Engine::Task<std::shared_ptr<TConfig>> load =
        _assetProvider->Load<TConfig>(key, Hollin::AssetLoading::AssetUnloadOption::Default);
    std::shared_ptr<TConfig> asset = co_await load;
    if (!asset)
    {
        throw std::runtime_error("Failed to load the table " + key);
    }
    if (instantiate)
    {
        asset = MetaJson::Read<TConfig>(MetaJson::Write(*asset));
    }
    if (!reload)
    {
        container->template Bind<TInterface>().FromInstance(std::shared_ptr<TInterface>(asset));
        co_return;
    }
    auto bound = std::dynamic_pointer_cast<TConfig>(container->template Resolve<TInterface>());
    if (!bound)
    {
        throw std::bad_cast();
    }
    *bound = *MetaJson::Read<TConfig>(MetaJson::Write(*asset));
}
} // namespace Meta
