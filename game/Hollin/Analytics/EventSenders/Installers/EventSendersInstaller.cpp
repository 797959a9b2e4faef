#include "Hollin/Analytics/EventSenders/Installers/EventSendersInstaller.h"

#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEventsBinder.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
void EventSendersInstaller::Install(Engine::DI::Container& container)
{
    EventSendersInstaller().InstallBindings(container);
}

void EventSendersInstaller::InstallBindings(Engine::DI::Container& /*container*/) {}
} // namespace Hollin::Analytics
