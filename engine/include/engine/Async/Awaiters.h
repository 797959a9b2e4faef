#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/Async/CancellationToken.h"
#include "engine/Async/Scheduler.h"

namespace Engine
{
namespace Detail
{
[[nodiscard]] Scheduler& RequireScheduler();

struct NextFrameAwaiter
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { RequireScheduler().AddFrameWaiter(handle); }
    void await_resume() const noexcept {}
};

struct DelayAwaiter
{
    DelayType Type;
    double Seconds;
    CancellationToken Token;
    std::shared_ptr<Scheduler::DelayWaiter> Waiter;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;
};

struct ConditionAwaiter
{
    std::function<bool()> Condition;
    CancellationToken Token;
    std::shared_ptr<Scheduler::ConditionWaiter> Waiter;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;
};
} // namespace Detail

// Resumes in the continuation phase of the next frame.
[[nodiscard]] inline Detail::NextFrameAwaiter NextFrame()
{
    return {};
}

// Resumes in the first continuation phase at which the given time has passed on the chosen clock (never inside
// the call). A cancelled token resumes it inside Cancel() with OperationCanceledException.
[[nodiscard]] Detail::DelayAwaiter Delay(int milliseconds, DelayType type = DelayType::Scaled,
                                         CancellationToken token = {});
[[nodiscard]] Detail::DelayAwaiter DelaySeconds(double seconds, DelayType type = DelayType::Scaled,
                                                CancellationToken token = {});

// Continues at once when the condition already holds, else in the first continuation phase that finds it true.
[[nodiscard]] Detail::ConditionAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});
[[nodiscard]] Detail::ConditionAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token = {});
} // namespace Engine
