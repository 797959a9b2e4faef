#include "Hollin/Analytics/EventSenders/Installers/EventSendersInstaller.h"

#include "Hollin/Analytics/EventSenders/Ads/AdsEventsSender.h"
#include "Hollin/Analytics/EventSenders/EconomyEvents/EconomyEventsSender.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEventsBinder.h"
#include "Hollin/Analytics/EventSenders/RvEventSenders/AppsFlyerAdEvents.h"
#include "Hollin/Analytics/EventSenders/Tutorials/TutorialEventsSender.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
void EventSendersInstaller::Install(Engine::DI::Container& container)
{
    EventSendersInstaller().InstallBindings(container);
}

void EventSendersInstaller::InstallBindings(Engine::DI::Container& container)
{
    // The senders subscribe in their constructors and unsubscribe when destroyed, so the project container keeps
    // every one of them for the rest of the run. Only the economy sender is meant to be resolved by others.
    container.Bind<EconomyEventsSender>().FromInstance(container.Instantiate<EconomyEventsSender>());
    container.Bind<TutorialEventsSender>().FromInstance(container.Instantiate<TutorialEventsSender>());
    container.Bind<GameplayEventsBinder>().FromInstance(container.Instantiate<GameplayEventsBinder>());
    container.Bind<AdsEventsSender>().FromInstance(container.Instantiate<AdsEventsSender>());
    container.Bind<AppsFlyerAdEvents>().FromInstance(container.Instantiate<AppsFlyerAdEvents>());
}
} // namespace Hollin::Analytics
