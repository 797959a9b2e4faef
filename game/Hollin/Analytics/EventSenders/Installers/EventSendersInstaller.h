#pragma once

namespace Engine::DI
{
class Container;
}

namespace Hollin::Analytics
{
// Creates the event senders of the run, once, when the analytics start-up ends. Each subscribes to its sources
// in its constructor and lives for the rest of the run.
class EventSendersInstaller
{
public:
    static void Install(Engine::DI::Container& container);

    void InstallBindings(Engine::DI::Container& container);
};
} // namespace Hollin::Analytics
