/*
 * Forwards the tutorial service's completion event to Triggered, without looking at which tutorial
 * completed. The subscription lives from SubscribeForEvents to Dispose.
 */
#pragma once

#include <memory>

#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// Fires every time any tutorial completes.
class AnyTutorialCompletedTrigger final : public BaseTutorialTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Service::ITutorialEvents>>;

    explicit AnyTutorialCompletedTrigger(std::shared_ptr<Service::ITutorialEvents> events) : _events(std::move(events))
    {
    }

    void SubscribeForEvents() override
    {
        // The handler captures this, so the subscription must not outlast the trigger; Dispose
        // drops it.
        _subscription = _events->TutorialCompleted().Subscribe([this](const Service::ITutorialInfo&) { Raise(); });
    }
    void Dispose() override { _subscription.Reset(); }

private:
    std::shared_ptr<Service::ITutorialEvents> _events;
    Engine::Subscription _subscription;
};
} // namespace Tutorials::Tutorial
