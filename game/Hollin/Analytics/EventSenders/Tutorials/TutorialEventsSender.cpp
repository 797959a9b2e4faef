/*
 * Translates the tutorial events into mission events on the Quarlo channel. The constructor
 * subscribes one handler to each of the three events, and every handler builds its event through
 * MissionEvent, so the id, name, type and attempt are formed alike. Start and completion take the
 * tutorial number from the info they receive, while a step has to look its tutorial up first.
 */
#include "Hollin/Analytics/EventSenders/Tutorials/TutorialEventsSender.h"

#include "Hollin/Analytics/Base/EventData/MissionCompletedEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionStartedEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionStepEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/AnalyticsMissionType.h"
#include "Tutorials/Service/TutorialDatas.h"

namespace Hollin::Analytics
{
namespace
{
// Every run is reported as the first attempt; repeated runs are not counted here.
constexpr int kTutorialAttempt = 1;

// Builds a mission event of the given type, whose constructor must accept this argument list.
// Tutorial 3 gets the id "3" and the name "tutorial_3". Without additional data a null pointer is
// passed.
template <class TEvent> EventDataPtr MissionEvent(int number, AnalyticsDataPtr additionalData = nullptr)
{
    const auto id = std::to_string(number);
    return std::make_shared<TEvent>(true, id, TutorialEventsSender::kTutorialNamePrefix + id,
                                    AnalyticsMissionType::Tutorial, kTutorialAttempt, std::move(additionalData));
}
} // namespace

TutorialEventsSender::TutorialEventsSender(std::shared_ptr<::Tutorials::Service::ITutorialEvents> tutorialEvents,
                                           std::shared_ptr<IAnalyticsService> analytics)
    : BaseEventsSender(std::move(analytics))
{
    // The handlers capture this and use the Analytics member of the base class, which is set
    // before the constructor body runs.
    _startedSubscription = tutorialEvents->TutorialStarted().Subscribe(
        [this](const ::Tutorials::Service::ITutorialInfo& info) { OnTutorialStarted(info); });
    _stepSubscription =
        tutorialEvents->StepStarted().Subscribe([this](const Progress::ITutorialStep& step) { OnStepStarted(step); });
    _completedSubscription = tutorialEvents->TutorialCompleted().Subscribe(
        [this](const ::Tutorials::Service::ITutorialInfo& info) { OnTutorialCompleted(info); });
}

void TutorialEventsSender::OnTutorialStarted(const ::Tutorials::Service::ITutorialInfo& info)
{
    Analytics->Quarlo().LogEvent(MissionEvent<MissionStartedEventData>(info.Number()));
}

void TutorialEventsSender::OnStepStarted(const Progress::ITutorialStep& step)
{
    // A step of an unregistered tutorial throws here and sends nothing.
    const auto& record = ::Tutorials::Service::TutorialDataExtensions::FindById(
        ::Tutorials::Service::TutorialDatas::Datas(), step.TutorialId());
    // Starts as an object, then receives a nested one: step 4 gives MissionData holding StepCount
    // 4.
    auto additionalData = std::make_shared<AnalyticsData>(AnalyticsData::object());
    auto missionData = AnalyticsData::object();
    missionData[EventNames::Quarlo::StepCount] = step.Number();
    (*additionalData)[EventNames::Quarlo::MissionData] = std::move(missionData);
    // The mission number is the tutorial's, taken from the record, and not the step's. Step 4 of
    // tutorial 2 is therefore sent as mission "2", "tutorial_2".
    Analytics->Quarlo().LogEvent(MissionEvent<MissionStepEventData>(record->Number(), std::move(additionalData)));
}

void TutorialEventsSender::OnTutorialCompleted(const ::Tutorials::Service::ITutorialInfo& info)
{
    Analytics->Quarlo().LogEvent(MissionEvent<MissionCompletedEventData>(info.Number()));
}
} // namespace Hollin::Analytics
