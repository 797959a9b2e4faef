#pragma once

#include <memory>

#include "engine/Async/Task.h"

namespace Engine::DI
{
class Container;
}

namespace Hollin::Analytics
{
// The analytics steps of the boot, in the order the boot calls them.
class AnalyticsBootstrapper
{
public:
    // Binds the launch statistics (created on first resolve).
    static void InstallStats(Engine::DI::Container& container);
    static Engine::Task<> Install(std::shared_ptr<Engine::DI::Container> container);
    // The publisher's extra data.
    static void SubscribeForEvents(Engine::DI::Container& container);
};
} // namespace Hollin::Analytics
