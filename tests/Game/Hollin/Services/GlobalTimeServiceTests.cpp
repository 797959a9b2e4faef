/*
 * Checks that the service's time is its source's time plus an adjustable offset, and when it tells
 * listeners of a change. The source stands still, so differences in Now come from the offset
 * alone. A resume travels from the runtime through the events component to the service, which
 * refreshes the source before raising Updated.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "Hollin/Services/ApplicationEventsInstaller.h"
#include "Hollin/Services/GlobalTimeService.h"
#include "Hollin/Services/TimeServiceExtensions.h"
#include "Support/RuntimeFixture.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/GameObject.h"

namespace
{
using namespace std::chrono;
using namespace Hollin::Services;

// A source whose refresh takes a frame, as a network time source would.
class FixedTimeSource : public ITimeSource
{
public:
    Engine::Task<> Refresh() override
    {
        // Counted before the suspension, so a test can see that a refresh has begun while it is
        // still unfinished.
        ++refreshes;
        co_await Engine::NextFrame();
    }
    [[nodiscard]] LocalDateTime GetDateNow() const override { return now; }

    LocalDateTime now{local_days{year{2026} / 3 / 14} + hours(23) + minutes(59)};
    int refreshes = 0;
};

class GlobalTimeServiceTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        events = &Engine::GameObject::Create("Project Context").AddComponent<ApplicationEventsInstaller>();
        // The service takes the events component by reference, so the component is created first.
        service = std::make_unique<GlobalTimeService>(source, *events);
        service->Updated().Add([this] { ++updates; });
    }

    std::shared_ptr<FixedTimeSource> source = std::make_shared<FixedTimeSource>();
    ApplicationEventsInstaller* events = nullptr;
    std::unique_ptr<GlobalTimeService> service;
    int updates = 0;
};

TEST_F(GlobalTimeServiceTests, OffsetMovesNowAndTodayAndRaisesUpdated)
{
    EXPECT_EQ(service->Now(), source->now);
    EXPECT_EQ(service->Today(), local_days{year{2026} / 3 / 14});
    service->AddTime(86400.0);
    EXPECT_EQ(service->Today(), local_days{year{2026} / 3 / 15});
    EXPECT_EQ(updates, 1);
    // The offsets add up to 0.0004 s, which is 0 whole milliseconds.
    service->AddTime(-86400.0 + 0.0004);
    EXPECT_EQ(service->Now(), source->now) << "the offset is applied in whole milliseconds";
    // The sum is now about 0.0015 s, which rounds to 2 ms. Rounding each call by itself would give
    // 0 + 1 = 1 ms, so the unrounded sum has to be kept.
    service->AddTime(0.0011);
    EXPECT_EQ(service->Now() - source->now, milliseconds(2));
}

TEST_F(GlobalTimeServiceTests, SecondsLeftIsSigned)
{
    EXPECT_FLOAT_EQ(TimeServiceExtensions::SecondsLeft(*service, service->Now() + seconds(10)), 10.0f);
    // A moment in the past gives a negative value and is not clamped to zero.
    EXPECT_FLOAT_EQ(TimeServiceExtensions::SecondsLeft(*service, service->Now() - seconds(3)), -3.0f);
}

TEST_F(GlobalTimeServiceTests, ResumeRefreshesThenRaisesUpdatedOnce)
{
    Runtime->SetApplicationPaused(true);
    EXPECT_EQ(source->refreshes, 0);
    Runtime->SetApplicationPaused(false);
    EXPECT_EQ(source->refreshes, 1);
    EXPECT_EQ(updates, 0) << "Updated waits for the refresh";
    // The refresh needs a frame to finish, and Updated follows it.
    StepFrames(2);
    EXPECT_EQ(updates, 1);
}
} // namespace
