#pragma once

#include <memory>
#include <string>

#include "Hollin/DataSaving/DataStorage.h"
#include "Hollin/DataSaving/JsonDataProcessor.h"
#include "Hollin/DataSaving/Repository.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "Progress/DataConstants.h"
#include "Progress/IListStore.h"
#include "Progress/ISingleStore.h"
#include "Progress/ListStoreAdapter.h"
#include "Progress/SingleStoreAdapter.h"
#include "engine/DI/Container.h"

namespace Progress
{
// The boot step that loads the player's save files and binds the progress services that own them (wallet, user
// settings, levels, tutorials, units, talents) by their interfaces. The loads run side by side; each service is
// bound as soon as its own files are read.
class ProgressInstallState final : public Hollin::StateMachine::IEnterableState<std::shared_ptr<Engine::DI::Container>>
{
public:
    Engine::Task<> EnterAsync(std::shared_ptr<Engine::DI::Container> container) override;

    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::IDataProcessor> CreateDataProcessor(DataInfo info,
                                                                                                 bool wrapData)
    {
        return std::make_shared<Hollin::DataSaving::JsonDataProcessor>(std::string(info.Collection),
                                                                       std::string(info.Key), wrapData);
    }

    template <class TData>
    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::Repository<TData>> CreateRepository(DataInfo info)
    {
        return std::make_shared<Hollin::DataSaving::Repository<TData>>(CreateDataProcessor(info, true));
    }

    template <class TData>
    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::DataStorage<TData>> CreateStorage(DataInfo info)
    {
        return std::make_shared<Hollin::DataSaving::DataStorage<TData>>(CreateDataProcessor(info, true));
    }

    // Loads the list of TSaved, then binds TProgress over it, created at once.
    template <class TProgress, class TSaved>
    static Engine::Task<> BindSimpleProgress(std::shared_ptr<Engine::DI::Container> container, DataInfo info);
    // The user settings are made on first request, so the audio and vibration installs can find them bound.
    static Engine::Task<> BindUserSettings(std::shared_ptr<Engine::DI::Container> container);
    static Engine::Task<> BindLevelsProgress(std::shared_ptr<Engine::DI::Container> container);
};

template <class TProgress, class TSaved>
Engine::Task<> ProgressInstallState::BindSimpleProgress(std::shared_ptr<Engine::DI::Container> container, DataInfo info)
{
    auto repository = CreateRepository<TSaved>(info);
    Engine::Task<> load = repository->LoadAsync();
    co_await load;
    std::shared_ptr<IListStore<TSaved>> store = std::make_shared<ListStoreAdapter<TSaved>>(repository);
    container->template BindInterfacesTo<TProgress>().WithArguments(store).NonLazy();
}
} // namespace Progress
