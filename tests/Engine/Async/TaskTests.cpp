/*
 * Checks the coroutine tasks: when a body runs, who resumes it, and where results and exceptions
 * go. A task starts inside the call that creates it and runs until it awaits something pending;
 * completing a source then resumes the waiters before SetResult returns. Frame waits, delays and
 * conditions are resumed by the runtime, so those tests step frames. The small coroutines below
 * write to a trace or flag owned by the test, which has to outlive them.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Async/WhenAll.h"

using namespace Engine;

namespace
{
class TaskTests : public Testing::RuntimeFixture
{
};

// The parameters are copied into the coroutine's frame, so the task stays valid after the caller's
// argument is gone; the trace is a bare pointer and must stay alive.
Task<int> AddAfter(std::vector<std::string>* trace, Task<int> input, int amount)
{
    trace->push_back("before");
    int value = co_await input;
    trace->push_back("after");
    co_return value + amount;
}

Task<void> AwaitSource(std::vector<std::string>* trace, Task<void> task, std::string name)
{
    co_await task;
    trace->push_back(name);
}

Task<void> Throwing()
{
    throw std::runtime_error("boom");
    // Never reached, but its presence makes this function a coroutine. Without it the exception
    // would leave the call directly and not be stored in the task.
    co_return;
}

Task<void> ThrowAfterFrame(std::string text)
{
    co_await NextFrame();
    throw std::runtime_error(text);
}

// Each level awaits the one below and adds one, so the result is the leaf's value plus the depth.
Task<int> Chain(int depth, Task<int> leaf)
{
    if (depth == 0)
    {
        co_return co_await leaf;
    }
    int value = co_await Chain(depth - 1, leaf);
    co_return value + 1;
}

// Counts its living instances; it cannot be copied, so the count matches the frames that hold one.
struct Counted
{
    explicit Counted(int* live) : Live(live) { ++*Live; }
    Counted(const Counted&) = delete;
    ~Counted() { --*Live; }
    int* Live;
};

Task<void> HoldWhileWaiting(int* live, Task<void> wait, bool* resumed)
{
    // Lives in the coroutine's frame across the wait, so the counter tells whether the frame still
    // exists, while the flag tells whether the body went on.
    Counted local(live);
    co_await wait;
    *resumed = true;
}
} // namespace

TEST_F(TaskTests, StartsEagerlyAndContinuesAtOnceOnACompletedTask)
{
    std::vector<std::string> trace;
    auto task = AddAfter(&trace, FromResult(40), 2);
    // The whole body ran inside the call: nothing awaited was pending.
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTests, CompletionSourceResumesAwaitersInsideSetResultInAwaitOrder)
{
    std::vector<std::string> trace;
    TaskCompletionSource<> source;
    AwaitSource(&trace, source.GetTask(), "first").Forget();
    AwaitSource(&trace, source.GetTask(), "second").Forget();
    EXPECT_TRUE(trace.empty());
    trace.push_back("set");
    // Both waiters run inside this call, so their entries stand between "set" and "returned".
    source.SetResult();
    trace.push_back("returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"set", "first", "second", "returned"}));
    EXPECT_FALSE(source.TrySetResult());
}

TEST_F(TaskTests, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFailure)
{
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    TaskCompletionSource<> c;
    auto all = WhenAll(std::vector<Task<void>>{a.GetTask(), b.GetTask(), c.GetTask()});
    // The second task fails first in time, but the failure that is reported is the first one in
    // argument order.
    b.SetException(std::make_exception_ptr(std::runtime_error("second")));
    a.SetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_FALSE(all.IsCompleted()) << "c is still running";
    c.SetResult();
    ASSERT_TRUE(all.IsCompleted()) << "completes inside the last completion";
    try
    {
        all.Result();
        FAIL();
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "first");
    }
}

TEST_F(TaskTests, WhenAllKeepsResultsInArgumentOrder)
{
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    // Completed in reverse, so a result ordered by completion would be {2, 1}.
    b.SetResult(2);
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTests, WhenAnyCompletesWithTheFirstToFinish)
{
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    auto any = WhenAny(std::vector<Task<void>>{a.GetTask(), b.GetTask()});
    b.SetResult();
    ASSERT_TRUE(any.IsCompleted());
    // The result is the index of the finished task in the argument list, counted from zero.
    EXPECT_EQ(any.Result(), 1u);
    a.SetResult();
}

TEST_F(TaskTests, ExceptionTravelsThroughAwaitAndAThrowBeforeTheFirstSuspensionIsCaught)
{
    auto task = Throwing();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(Log->Count(LogLevel::Exception), 0u) << "an observed failure is not logged";
}

TEST_F(TaskTests, AForgottenFailureIsLogged)
{
    ThrowAfterFrame("lost").Forget();
    // The coroutine is still waiting for the next frame and has not thrown yet, so nothing is
    // logged until a frame runs.
    EXPECT_EQ(Log->Count(LogLevel::Exception), 0u);
    StepFrames(1);
    EXPECT_TRUE(Log->Contains(LogLevel::Exception, "Unhandled exception in a task: lost"));
}

TEST_F(TaskTests, TenThousandChainedAwaitsUnwindWithoutGrowingTheStack)
{
    TaskCompletionSource<int> leaf;
    // Building the chain does nest the calls, as tasks start at once. The point is the way back:
    // one SetResult has to finish 10,001 coroutines without nesting a resume for each. The result
    // is 1 + 10000.
    auto top = Chain(10000, leaf.GetTask());
    EXPECT_FALSE(top.IsCompleted());
    leaf.SetResult(1);
    ASSERT_TRUE(top.IsCompleted());
    EXPECT_EQ(top.Result(), 10001);
}

TEST_F(TaskTests, DroppingTheHandleWhileSuspendedLetsTheWorkFinish)
{
    int live = 0;
    bool resumed = false;
    TaskCompletionSource<> source;
    HoldWhileWaiting(&live, source.GetTask(), &resumed).Forget();
    EXPECT_EQ(live, 1);
    source.SetResult();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(live, 0);
}

TEST_F(TaskTests, AWaiterOfASourceThatCanNeverCompleteIsTornDown)
{
    int live = 0;
    bool resumed = false;
    {
        // Goes out of scope without a result, so its waiter can never resume; the frame must then
        // be destroyed, locals included, without running the rest of the body.
        TaskCompletionSource<> source;
        HoldWhileWaiting(&live, source.GetTask(), &resumed).Forget();
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0) << "the frame's locals were destroyed";
    EXPECT_FALSE(resumed);
}

TEST_F(TaskTests, FrameWaitsResumeInTheContinuationPhaseOfALaterFrame)
{
    std::vector<uint64_t> frames;
    // The vector is passed as a parameter because parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object and are lost with it.
    auto waiter = [](std::vector<uint64_t>* out) -> Task<void>
    {
        co_await NextFrame();
        out->push_back(Runtime::Instance().FrameCount());
        co_await NextFrame();
        out->push_back(Runtime::Instance().FrameCount());
    };
    auto task = waiter(&frames);
    EXPECT_TRUE(frames.empty());
    StepFrames(1);
    // The second wait begins while frame 1 is resuming the first, and it must not be satisfied in
    // that same frame.
    EXPECT_EQ(frames, (std::vector<uint64_t>{1}));
    StepFrames(1);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTests, DelaysCountOnTheirOwnClock)
{
    struct Case
    {
        DelayType Type;
        float TimeScale;
        int ExpectedFrames;
    };
    // 100 ms at 50 ms frames: two frames, or four at half time scale when scaled.
    for (const Case& c : {Case{DelayType::Scaled, 1.0f, 2}, Case{DelayType::Scaled, 0.5f, 4},
                          Case{DelayType::Unscaled, 0.5f, 2}, Case{DelayType::Realtime, 0.5f, 2}})
    {
        Runtime->SetTimeScale(c.TimeScale);
        bool done = false;
        auto wait = [](DelayType type, bool* flag) -> Task<void>
        {
            co_await Delay(100, type);
            *flag = true;
        };
        auto task = wait(c.Type, &done);
        int frames = 0;
        // The limit makes a delay that never ends fail the comparison below and not hang the test.
        while (!done && frames < 10)
        {
            StepFrames(1, 0.05f);
            ++frames;
        }
        EXPECT_EQ(frames, c.ExpectedFrames) << static_cast<int>(c.Type) << " at scale " << c.TimeScale;
    }
}

TEST_F(TaskTests, CancellingADelayResumesItInsideCancelWithOperationCanceled)
{
    CancellationTokenSource cts;
    std::vector<std::string> trace;
    auto wait = [](CancellationToken token, std::vector<std::string>* out) -> Task<void>
    {
        try
        {
            // Ten seconds is far longer than the two frames stepped, so only the cancellation can
            // end this wait.
            co_await Delay(10000, DelayType::Scaled, token);
            out->push_back("elapsed");
        }
        catch (const OperationCanceledException&)
        {
            out->push_back("cancelled");
        }
    };
    auto task = wait(cts.Token(), &trace);
    StepFrames(2);
    cts.Cancel();
    // No frame is stepped after Cancel: the catch block has already run when the call returns.
    EXPECT_EQ(trace, (std::vector<std::string>{"cancelled"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTests, WaitUntilContinuesAtOnceWhenTheConditionAlreadyHolds)
{
    bool flag = true;
    bool done = false;
    auto wait = [](bool* condition, bool* out) -> Task<void>
    {
        // The condition is tested before suspending; if it does not hold yet, it is tested again
        // as frames run.
        co_await WaitUntil([condition] { return *condition; });
        *out = true;
    };
    auto first = wait(&flag, &done);
    EXPECT_TRUE(done);
    flag = false;
    done = false;
    auto second = wait(&flag, &done);
    StepFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(TaskTests, PostedWorkFromAnotherThreadRunsOnTheMainThread)
{
    int value = 0;
    std::thread worker([&] { Runtime->GetScheduler().Post([&] { value = 7; }); });
    // Joining first means the work has certainly been posted, so the zero below shows that it
    // waits for a frame of the main thread. It also keeps the two threads from touching the value
    // at once.
    worker.join();
    EXPECT_EQ(value, 0);
    StepFrames(1);
    EXPECT_EQ(value, 7);
}
