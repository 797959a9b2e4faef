#include "Tutorials/Service/TutorialListener.h"

#include "Tutorials/Service/TutorialConditionsExtensions.h"

namespace Tutorials::Service
{
void TutorialListener::Init()
{
    _disposed = false;
    for (const auto& trigger : _tutorial->Triggers())
    {
        _subscriptions.emplace_back(trigger, trigger->Triggered().Subscribe([this] { OnTriggered(); }));
        trigger->SubscribeForEvents();
        // A trigger that fired at subscription may have started the run, which disarmed this listener: the
        // triggers after it must stay unarmed.
        if (_disposed)
        {
            return;
        }
    }
}

void TutorialListener::Dispose()
{
    _disposed = true;
    auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (auto& [trigger, subscription] : subscriptions)
    {
        subscription.Reset();
        trigger->Dispose();
    }
}

void TutorialListener::OnTriggered()
{
    if (TutorialConditionsExtensions::AllMet(_tutorial->Conditions()))
    {
        // The service unregisters (and drops) this listener from its handler: stay alive to the end of the raise.
        auto self = weak_from_this().lock();
        RunRequested.Raise(*this);
    }
}
} // namespace Tutorials::Service
