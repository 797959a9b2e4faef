/*
 * Checks that SafeInvoke isolates subscribers from each other: the second one throws, yet the
 * third still runs. With 4 as the argument the calls record 4 and then 40, and the exception ends
 * up as one log entry carrying its message.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/DelegateExtensions.h"
#include "LogCaptureFixture.h"

using namespace Hollin::Utils;

using DelegateExtensionsTests = LogCaptureFixture;

TEST_F(DelegateExtensionsTests, GoesOnAfterAFailingSubscriber)
{
    Engine::Event<int> changed;
    std::vector<int> calls;
    (void)changed.Add([&](int amount) { calls.push_back(amount); });
    (void)changed.Add([&](int) { throw std::runtime_error("subscriber failed"); });
    (void)changed.Add([&](int amount) { calls.push_back(amount * 10); });
    EXPECT_NO_THROW(DelegateExtensions::SafeInvoke(changed, 4));
    EXPECT_EQ(calls, (std::vector<int>{4, 40}));
    EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Exception, "subscriber failed"));
}
