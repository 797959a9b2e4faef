#include "Tutorials/Service/TutorialListener.h"

#include "Tutorials/Service/TutorialConditionsExtensions.h"

namespace Tutorials::Service
{
void TutorialListener::Init()
{
    for (const auto& trigger : _tutorial->Triggers())
    {
        auto token = trigger->Triggered().Add([this] { OnTriggered(); });
        _subscriptions.emplace_back(trigger, token);
        trigger->SubscribeForEvents();
    }
}

void TutorialListener::Dispose()
{
    auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (auto& [trigger, token] : subscriptions)
    {
        trigger->Triggered().Remove(token);
        trigger->Dispose();
    }
}

void TutorialListener::OnTriggered()
{
    if (TutorialConditionsExtensions::AllMet(_tutorial->Conditions()))
    {
        // The service unregisters (and drops) this listener from its handler: stay alive to the end of the raise.
        auto self = shared_from_this();
        RunRequested.Raise(*this);
    }
}
} // namespace Tutorials::Service
