#pragma once

#include <memory>

#include "engine/Async/Task.h"

namespace Engine::DI
{
class Container;
}

namespace Hollin::Analytics
{
class AnalyticsService;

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
};
} // namespace Hollin::Analytics
