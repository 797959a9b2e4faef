#pragma once

#include "engine/DI/Container.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "engine/DI/Ctor.h"

namespace Boot
{
// Loads the view configurations side by side and binds each as a single instance of its type.
class ConfigsInstallState : public Hollin::StateMachine::IEnterableState<std::shared_ptr<Engine::DI::Container>>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::AssetLoading::IAssetProvider>>;

    // One configuration: its asset key and how it is loaded and bound.
    struct Row
    {
        std::string Key;
        std::function<Engine::Task<>(Hollin::AssetLoading::IAssetProvider&, std::shared_ptr<Engine::DI::Container>)>
            LoadAndBind;
    };

    template <class T> [[nodiscard]] static Row RowOf(std::string key)
    {
        return Row{
            key, [key](Hollin::AssetLoading::IAssetProvider& provider, std::shared_ptr<Engine::DI::Container> container)
            { return LoadAndBind<T>(&provider, std::move(container), key); }};
    }

    // The configurations in table order. The view configurations of the board, the screens, the units and the
    // rewards join it as their types are written.
    [[nodiscard]] static std::vector<Row>& Rows();

    explicit ConfigsInstallState(std::shared_ptr<Hollin::AssetLoading::IAssetProvider> assetProvider)
        : _assetProvider(std::move(assetProvider))
    {
    }

    Engine::Task<> EnterAsync(std::shared_ptr<Engine::DI::Container> container) override;

private:
    template <class T>
    static Engine::Task<> LoadAndBind(Hollin::AssetLoading::IAssetProvider* provider,
                                      std::shared_ptr<Engine::DI::Container> container, std::string key)
    {
        auto asset = co_await provider->Load<T>(key, Hollin::AssetLoading::AssetUnloadOption::Default);
        container->template Bind<T>().FromInstance(asset);
    }

    std::shared_ptr<Hollin::AssetLoading::IAssetProvider> _assetProvider;
};
} // namespace Boot
