/*
 * Checks how a composite channel caches events, passes them to its providers and deals with their
 * failures. LogEvent runs the channel's hook first, then caches the event if Init has not been
 * called yet, or else sends it to the providers in turn. Init opens the channel at once, waits for
 * the providers' starts and then sends the cached events through the same path, hook included. The
 * fixture builds one channel over two recording providers and notes the events its hook sees; the
 * last test puts several channels into the service.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFakes.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace Hollin::Analytics;
using AnalyticsTesting::RecordingProvider;

EventDataPtr Event(const std::string& name)
{
    return std::make_shared<CustomEventData>(name);
}

class CompositeAnalyticsProviderTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The component belongs to the scene of the base fixture, so the base SetUp has to run
        // first. The test keeps only a plain pointer to it.
        service = &Engine::GameObject::Create("AnalyticsService", *Scene).AddComponent<AnalyticsService>();
        first = std::make_shared<RecordingProvider>();
        second = std::make_shared<RecordingProvider>();
        channel = std::make_shared<CompositeAnalyticsProvider>(
            std::vector<std::shared_ptr<IAnalyticsProvider>>{first, second});
        // Subscribed before the test logs anything, so hooked holds the calls from the caching
        // phase as well.
        channel->BeforeSendingEvent().Add([this](const EventDataPtr& e) { hooked.push_back(e->EventName()); });
    }

    AnalyticsService* service = nullptr;
    std::shared_ptr<RecordingProvider> first;
    std::shared_ptr<RecordingProvider> second;
    std::shared_ptr<CompositeAnalyticsProvider> channel;
    std::vector<std::string> hooked;
};

TEST_F(CompositeAnalyticsProviderTests, KeepsEventsUntilStartedThenSendsThemOnceInOrder)
{
    channel->LogEvent(Event("a"));
    channel->LogEvent(Event("b"));
    EXPECT_TRUE(first->Received.empty());
    EXPECT_EQ(hooked, (std::vector<std::string>{"a", "b"})) << "the hook runs while caching too";

    auto start = channel->Init(*service, false);
    ASSERT_TRUE(start.IsCompletedSuccessfully());
    channel->LogEvent(Event("c"));
    // Further frames would bring out a second sending of the cached events, if there were one.
    StepFrames(2);

    const std::vector<std::string> expected{"a", "b", "c"};
    EXPECT_EQ(first->Received, expected);
    EXPECT_EQ(second->Received, expected);
    // Five calls for three events: "a" and "b" once when cached and once when sent, "c" once
    // because it was sent directly. A hook that changes an event must cope with seeing it twice.
    EXPECT_EQ(hooked, (std::vector<std::string>{"a", "b", "a", "b", "c"})) << "cached events run the hook again";
    EXPECT_EQ(channel->CachedCount(), 0u);
}

TEST_F(CompositeAnalyticsProviderTests, PassesEventsOnWhileItsProvidersAreStillStarting)
{
    // Leaves Init waiting on the first provider, which is the only time when the channel is open
    // but its cached events have not gone out.
    first->HoldStart = true;
    channel->LogEvent(Event("early"));
    auto start = channel->Init(*service, false);
    channel->LogEvent(Event("during"));
    EXPECT_FALSE(start.IsCompleted());
    // The event logged after Init goes straight through, while "early" is still waiting. Order is
    // kept among the cached events, but not between them and those logged during the start.
    EXPECT_EQ(first->Received, (std::vector<std::string>{"during"}));

    // Finishing the held start resumes Init within this call: the task is complete and "early" is
    // sent without a frame in between.
    first->Start.SetResult();
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(first->Received, (std::vector<std::string>{"during", "early"}));
}

TEST_F(CompositeAnalyticsProviderTests, AFailingProviderIsLoggedAndTheNextStillGetsTheEvent)
{
    // The failing provider comes first in the list, so the second gets the event only if the
    // exception is stopped inside the channel.
    first->FailSend = true;
    (void)channel->Init(*service, false);
    channel->LogEvent(Event("a"));
    EXPECT_EQ(second->Received, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error,
                              "Failed To Send Event. Provider: RecordingProvider.\nException: send failed"));
    // One failed send gives one error, with no second report from elsewhere.
    EXPECT_EQ(Log->Messages(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(CompositeAnalyticsProviderTests, AFailingHookReachesTheCallerAndNoProvider)
{
    (void)channel->Init(*service, false);
    // Hooks run outside the protection that the providers have: an exception from one leaves
    // LogEvent, and the event is dropped before the first provider sees it.
    channel->BeforeSendingEvent().Add([](const EventDataPtr&) { throw std::runtime_error("hook"); });
    EXPECT_THROW(channel->LogEvent(Event("a")), std::runtime_error);
    EXPECT_TRUE(first->Received.empty());
}

TEST_F(CompositeAnalyticsProviderTests, AProviderThatFailsToStartFailsTheStartButTheKeptEventsAreStillSent)
{
    second->FailStart = true;
    channel->LogEvent(Event("kept"));
    auto start = channel->Init(*service, false);
    // The start error reaches the caller through the task, yet the channel counts as initialized
    // and its cache is sent. A caller can't take a faulted task to mean a closed channel.
    EXPECT_TRUE(start.IsFaulted());
    EXPECT_TRUE(channel->IsInitialized());
    EXPECT_EQ(first->Received, (std::vector<std::string>{"kept"}));
}

TEST_F(CompositeAnalyticsProviderTests, ServiceStartsEveryChannelOnceAndAChannelWithoutProvidersOnlyRunsItsHook)
{
    // No providers at all: the channel still caches, starts and runs its hook, and its events end
    // there.
    auto quarlo = std::make_shared<CompositeAnalyticsProvider>();
    auto initOnlyProvider = std::make_shared<RecordingProvider>();
    service->SetQuarlo(quarlo);
    service->SetAppMetrica(channel);
    service->SetInitOnly(std::make_shared<CompositeAnalyticsProvider>(
        std::vector<std::shared_ptr<IAnalyticsProvider>>{initOnlyProvider}));
    int quarloHooks = 0;
    quarlo->BeforeSendingEvent().Add([&](const EventDataPtr&) { ++quarloHooks; });
    // Logged before the start, so it is cached and its hook runs twice: now and when the cache is
    // sent. That makes the 2 expected below.
    service->Quarlo().LogEvent(Event("q"));

    service->InitProvidersAndSendCachedEvents();
    EXPECT_TRUE(quarlo->IsInitialized());
    EXPECT_TRUE(channel->IsInitialized());
    // The init-only channel gets no events here, but the service has to start its provider along
    // with the others, and just once.
    EXPECT_EQ(initOnlyProvider->Starts, 1);
    EXPECT_EQ(first->Starts, 1);
    EXPECT_EQ(quarloHooks, 2);
    EXPECT_TRUE(first->Received.empty()) << "the publisher channel reaches no SDK";
}
} // namespace
