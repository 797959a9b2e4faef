#pragma once

#include <memory>
#include <vector>

#include "engine/Async/Task.h"

namespace Engine::DI
{
class Container;
}

namespace Hollin::Analytics
{
class AnalyticsService;
class IAnalyticsProvider;

// Creates the analytics service from its template, binds it and builds its three channels.
class AnalyticsInstaller
{
public:
    static constexpr const char* PrefabPath = "AnalyticsService";

    static Engine::Task<> InstallAsync(std::shared_ptr<Engine::DI::Container> container);

private:
    static Engine::Task<AnalyticsService*> CreateService(std::shared_ptr<Engine::DI::Container> container);
    // The local SDK stand-ins and the keys, unless the composition root bound others.
    static void BindSdks(Engine::DI::Container& container);
    static void RegisterProviders(AnalyticsService& service, Engine::DI::Container& container);
    template <class TProvider>
    static void AddProvider(Engine::DI::Container& container,
                            std::vector<std::shared_ptr<IAnalyticsProvider>>& providers);
};
} // namespace Hollin::Analytics
