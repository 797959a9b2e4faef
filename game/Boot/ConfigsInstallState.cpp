#include "Boot/ConfigsInstallState.h"

#include "engine/Async/WhenAll.h"
#include "engine/DI/Container.h"

namespace Boot
{
std::vector<ConfigsInstallState::Row>& ConfigsInstallState::Rows()
{
    static std::vector<Row> rows;
    return rows;
}

Engine::Task<> ConfigsInstallState::EnterAsync(std::shared_ptr<Engine::DI::Container> container)
{
    // All loads run side by side; a failure fails the enter once every load has ended.
    std::vector<Engine::Task<>> loads;
    for (const auto& row : Rows())
    {
        loads.push_back(row.LoadAndBind(*_assetProvider, container));
    }
    co_await Engine::WhenAll(std::move(loads));
}
} // namespace Boot
