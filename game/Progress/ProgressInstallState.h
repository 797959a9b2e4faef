#pragma once

#include <memory>
#include <string>

#include "Hollin/DataSaving/DataStorage.h"
#include "Hollin/DataSaving/JsonDataProcessor.h"
#include "Hollin/DataSaving/Repository.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "Progress/DataConstants.h"
#include "engine/DI/Container.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"
#include "engine/Storage/SaveWriter.h"

namespace Progress
{
// The boot step that loads the player's save files and binds the progress services that own them (wallet, user
// settings, levels, tutorials, units, talents) by their interfaces. The loads run side by side; each service is
// bound as soon as its own files are read.
class ProgressInstallState final : public Hollin::StateMachine::IEnterableState<std::shared_ptr<Engine::DI::Container>>
{
public:
    Engine::Task<> EnterAsync(std::shared_ptr<Engine::DI::Container> container) override;

    // The processor of TData's save file as DataConstants lists it, writing through the writer. A type the table
    // lacks is logged and gets no name, which the processor refuses, so nothing is ever written outside the save
    // folder.
    template <class TData>
    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::IDataProcessor>
    CreateDataProcessor(Engine::SaveWriter& writer, bool wrapData)
    {
        DataInfo info;
        if (!DataConstants::GetDataInfo<TData>(info))
        {
            Engine::Log::Error(fmt::format("DataInfo For Type: {0} not found.", Engine::DI::TypeName<TData>()));
        }
        return std::make_shared<Hollin::DataSaving::JsonDataProcessor>(writer, std::string(info.Collection),
                                                                       std::string(info.Key), wrapData);
    }

    template <class TData>
    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::Repository<TData>>
    CreateRepository(Engine::SaveWriter& writer)
    {
        return std::make_shared<Hollin::DataSaving::Repository<TData>>(CreateDataProcessor<TData>(writer, true));
    }

    template <class TData>
    [[nodiscard]] static std::shared_ptr<Hollin::DataSaving::DataStorage<TData>>
    CreateStorage(Engine::SaveWriter& writer)
    {
        return std::make_shared<Hollin::DataSaving::DataStorage<TData>>(CreateDataProcessor<TData>(writer, true));
    }

    // Loads the list of TSaved, then binds TProgress over it, created at once; its file is written through the
    // container's save writer. The boot's record types must name their file at compile time, so none of them can
    // miss the table.
    template <class TProgress, HasDataInfo TSaved>
    static Engine::Task<> BindSimpleProgress(std::shared_ptr<Engine::DI::Container> container);
    // The same over a one-record store of TSaved.
    template <class TProgress, class TSaved>
    static Engine::Task<> BindSimpleStorage(std::shared_ptr<Engine::DI::Container> container);
    template <class TProgress, class TSaved>
    static Engine::Task<> BindSimpleStorageProgress(std::shared_ptr<Engine::DI::Container> container)
    {
        return BindSimpleStorage<TProgress, TSaved>(std::move(container));
    }
    // The user settings are made on first request, so the audio and vibration installs can find them bound.
    static Engine::Task<> BindUserSettings(std::shared_ptr<Engine::DI::Container> container);
    static Engine::Task<> BindLevelsProgress(std::shared_ptr<Engine::DI::Container> container);
};

template <class TProgress, HasDataInfo TSaved>
Engine::Task<> ProgressInstallState::BindSimpleProgress(std::shared_ptr<Engine::DI::Container> container)
{
    std::shared_ptr<Hollin::DataSaving::IRepository<TSaved>> repository =
        CreateRepository<TSaved>(*container->template Resolve<Engine::SaveWriter>());
    Engine::Task<> load = repository->LoadAsync();
    co_await load;
    container->template BindInterfacesTo<TProgress>().WithArguments(repository).NonLazy();
}

template <class TProgress, class TSaved>
Engine::Task<> ProgressInstallState::BindSimpleStorage(std::shared_ptr<Engine::DI::Container> container)
{
    auto storage = CreateStorage<TSaved>(*container->template Resolve<Engine::SaveWriter>());
    Engine::Task<> load = storage->LoadAsync();
    co_await load;
    container->template BindInterfacesTo<TProgress>().WithArguments(storage).NonLazy();
}
} // namespace Progress
