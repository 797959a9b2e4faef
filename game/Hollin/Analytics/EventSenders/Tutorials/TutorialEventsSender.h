/*
 * Declares the sender that follows tutorial progress on its own once constructed. It takes its
 * events from ITutorialEvents and sends through the analytics service held by its base class.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/EventSenders/BaseEventsSender.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Reports each tutorial run as a mission of the publisher channel: its start, every step and its completion.
class TutorialEventsSender : public BaseEventsSender
{
public:
    // Followed by the tutorial number to form the mission name, so changing it renames every
    // tutorial mission in the reports.
    static constexpr const char* kTutorialNamePrefix = "tutorial_";

    using Inject =
        Engine::DI::Ctor<std::shared_ptr<::Tutorials::Service::ITutorialEvents>, std::shared_ptr<IAnalyticsService>>;

    TutorialEventsSender(std::shared_ptr<::Tutorials::Service::ITutorialEvents> tutorialEvents,
                         std::shared_ptr<IAnalyticsService> analytics);
    // Not copyable, because the three handlers capture this.
    TutorialEventsSender(const TutorialEventsSender&) = delete;
    TutorialEventsSender& operator=(const TutorialEventsSender&) = delete;

private:
    void OnTutorialStarted(const ::Tutorials::Service::ITutorialInfo& info);
    void OnStepStarted(const Progress::ITutorialStep& step);
    void OnTutorialCompleted(const ::Tutorials::Service::ITutorialInfo& info);

    // Kept as members so that the subscriptions last as long as the sender; as locals they would
    // end with the constructor.
    Engine::Subscription _startedSubscription;
    Engine::Subscription _stepSubscription;
    Engine::Subscription _completedSubscription;
};
} // namespace Hollin::Analytics
