/*
 * Holds suspended coroutines until a frame has passed, a clock reaches a due time or a condition
 * turns true, and also runs posted functions. Awaiters register through AddDelay and AddCondition,
 * and RunDue resumes what is due in a fixed order: frame yields, delays, conditions, posted work.
 * A waiter's Finished flag, shared with the cancellation callback and the destructor, marks a
 * coroutine that has already been dealt with. Only the posted queue is guarded by a mutex; the
 * other lists rely on use from a single thread.
 */
#include "engine/Async/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Async/Awaiters.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Async/Resume.h"
#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
Scheduler* g_current = nullptr;

// A cancelled token ends the wait at once: the waiter resumes inside Cancel() and throws there.
template <class Waiter> void ResumeOnCancel(const std::shared_ptr<Waiter>& waiter)
{
    // The waiter holds the token and the token's state holds this callback, so a shared pointer
    // here would form a cycle and keep both alive.
    std::weak_ptr<Waiter> weak = waiter;
    waiter->Registration = waiter->Token.Register(
        [weak]
        {
            auto w = weak.lock();
            if (!w || w->Finished)
            {
                return;
            }
            // Both flags are set before resuming: await_resume reads Cancelled to decide whether
            // to throw, and Finished makes RunDue skip the waiter, which is still in its list.
            w->Finished = true;
            w->Cancelled = true;
            Detail::Resume(w->Handle);
        });
}
} // namespace

Scheduler* Scheduler::Current()
{
    return g_current;
}

void Scheduler::SetCurrent(Scheduler* scheduler)
{
    g_current = scheduler;
}

// Coroutines still waiting are destroyed, not resumed: their locals are destructed, but the code
// after the co_await does not run.
Scheduler::~Scheduler()
{
    if (g_current == this)
    {
        g_current = nullptr;
    }
    // Move everything out first: tearing a frame down can reach back here.
    auto frames = std::move(_frames);
    auto delays = std::move(_delays);
    auto conditions = std::move(_conditions);
    for (auto& waiter : frames)
    {
        Detail::DestroySuspended(waiter.Handle);
    }
    for (auto& waiter : delays)
    {
        if (!waiter->Finished)
        {
            waiter->Finished = true;
            // Without this, a later Cancel would still find the callback in the token's list.
            waiter->Token.Unregister(waiter->Registration);
            Detail::DestroySuspended(waiter->Handle);
        }
    }
    for (auto& waiter : conditions)
    {
        if (!waiter->Finished)
        {
            waiter->Finished = true;
            waiter->Token.Unregister(waiter->Registration);
            Detail::DestroySuspended(waiter->Handle);
        }
    }
}

void Scheduler::AddFrameWaiter(std::coroutine_handle<> handle)
{
    // The frame number is stored so that a yield made in frame 10 stays queued through any further
    // pass in frame 10 and is resumed in frame 11.
    _frames.push_back({handle, _now.Frame});
}

double Scheduler::ClockOf(DelayType type) const
{
    switch (type)
    {
    case DelayType::Scaled:
        return _now.Scaled;
    case DelayType::Unscaled:
        return _now.Unscaled;
    case DelayType::Realtime:
        return _now.Realtime;
    }
    return _now.Scaled;
}

std::shared_ptr<Scheduler::DelayWaiter> Scheduler::AddDelay(std::coroutine_handle<> handle, DelayType type,
                                                            double seconds, const CancellationToken& token)
{
    auto waiter = std::make_shared<DelayWaiter>();
    waiter->Handle = handle;
    waiter->Type = type;
    // An absolute time on the chosen clock: at 12.0 with a delay of 1.5 the waiter is due at 13.5.
    // RunDue compares it with the same clock.
    waiter->Due = ClockOf(type) + seconds;
    waiter->Token = token;
    _delays.push_back(waiter);
    ResumeOnCancel(waiter);
    return waiter;
}

std::shared_ptr<Scheduler::ConditionWaiter>
Scheduler::AddCondition(std::coroutine_handle<> handle, std::function<bool()> condition, const CancellationToken& token)
{
    auto waiter = std::make_shared<ConditionWaiter>();
    waiter->Handle = handle;
    waiter->Condition = std::move(condition);
    waiter->Token = token;
    _conditions.push_back(waiter);
    ResumeOnCancel(waiter);
    return waiter;
}

void Scheduler::Post(std::function<void()> work)
{
    std::lock_guard lock(_postMutex);
    _posted.push_back(std::move(work));
}

// Includes cancelled delays and conditions, which stay in their lists until the next RunDue drops
// them.
size_t Scheduler::PendingCount() const
{
    std::lock_guard lock(_postMutex);
    return _frames.size() + _delays.size() + _conditions.size() + _posted.size();
}

// Each list is moved out before its waiters resume, because a resumed coroutine may wait again and
// add to it; such an addition is left for the next call. A later stage still sees what an earlier
// one added: a coroutine resumed from a frame yield that starts a delay of zero seconds is resumed
// again in this same call.
void Scheduler::RunDue()
{
    // Frame yields made in an earlier frame.
    std::vector<FrameWaiter> due;
    auto frames = std::move(_frames);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before being
    // refilled.
    _frames.clear();
    for (auto& waiter : frames)
    {
        if (waiter.Frame < _now.Frame)
        {
            due.push_back(waiter);
        }
        else
        {
            _frames.push_back(waiter);
        }
    }
    for (auto& waiter : due)
    {
        Detail::Resume(waiter.Handle);
    }

    auto delays = std::move(_delays);
    _delays.clear();
    std::vector<std::shared_ptr<DelayWaiter>> dueDelays;
    for (auto& waiter : delays)
    {
        if (waiter->Finished)
        {
            continue;
        }
        if (ClockOf(waiter->Type) >= waiter->Due)
        {
            dueDelays.push_back(waiter);
        }
        else
        {
            _delays.push_back(waiter);
        }
    }
    for (auto& waiter : dueDelays)
    {
        // Checked a second time, because a coroutine resumed earlier in this loop may have
        // cancelled this waiter.
        if (waiter->Finished)
        {
            continue;
        }
        waiter->Finished = true;
        waiter->Token.Unregister(waiter->Registration);
        Detail::Resume(waiter->Handle);
    }

    auto conditions = std::move(_conditions);
    _conditions.clear();
    for (auto& waiter : conditions)
    {
        if (waiter->Finished)
        {
            continue;
        }
        bool ready = false;
        try
        {
            ready = waiter->Condition();
        }
        catch (...)
        {
            // A condition that throws ends the wait: the exception is kept here and rethrown by
            // await_resume inside the waiting coroutine.
            waiter->Failure = std::current_exception();
            ready = true;
        }
        if (!ready)
        {
            _conditions.push_back(waiter);
            continue;
        }
        waiter->Finished = true;
        waiter->Token.Unregister(waiter->Registration);
        Detail::Resume(waiter->Handle);
    }

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postMutex);
        // Swapped out under the lock but run outside it, so work can call Post itself; what it
        // posts runs in the next call.
        posted.swap(_posted);
    }
    for (auto& work : posted)
    {
        try
        {
            work();
        }
        catch (const std::exception& e)
        {
            Log::Exception(e);
        }
    }
}

namespace Detail
{
Scheduler& RequireScheduler()
{
    auto* scheduler = Scheduler::Current();
    if (!scheduler)
    {
        throw std::logic_error("No runtime is running: frame waits need one.");
    }
    return *scheduler;
}

bool DelayAwaiter::await_ready() const
{
    // Only a cancelled token skips the suspension. A delay of zero seconds still suspends and
    // waits for RunDue.
    if (Token.IsCancellationRequested())
    {
        return true;
    }
    return false;
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    Waiter = RequireScheduler().AddDelay(handle, Type, Seconds, Token);
}

void DelayAwaiter::await_resume() const
{
    // No waiter means the token was cancelled before the wait began.
    if (!Waiter || Waiter->Cancelled)
    {
        throw OperationCanceledException();
    }
}

// A condition that already holds continues without suspending and so needs no scheduler. If it
// throws here, the exception goes straight to the awaiting coroutine.
bool ConditionAwaiter::await_ready()
{
    if (Token.IsCancellationRequested())
    {
        return true;
    }
    return Condition();
}

void ConditionAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    Waiter = RequireScheduler().AddCondition(handle, Condition, Token);
}

void ConditionAwaiter::await_resume() const
{
    if (Waiter && Waiter->Failure)
    {
        std::rethrow_exception(Waiter->Failure);
    }
    // With a waiter its own flag decides, so a token cancelled after the condition was met does
    // not turn success into a cancellation. Without one the wait never began, and the token tells
    // cancellation apart from a condition that held at once.
    if (Waiter ? Waiter->Cancelled : Token.IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
}
} // namespace Detail

Detail::DelayAwaiter Delay(int milliseconds, DelayType type, CancellationToken token)
{
    // The divisor is a double to keep the fraction: 1500 gives 1.5 seconds, not 1.
    return Detail::DelayAwaiter{type, milliseconds / 1000.0, std::move(token), nullptr};
}

Detail::DelayAwaiter DelaySeconds(double seconds, DelayType type, CancellationToken token)
{
    return Detail::DelayAwaiter{type, seconds, std::move(token), nullptr};
}

Detail::ConditionAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return Detail::ConditionAwaiter{std::move(condition), std::move(token), nullptr};
}

Detail::ConditionAwaiter WaitWhile(std::function<bool()> condition, CancellationToken token)
{
    auto inverted = [condition = std::move(condition)] { return !condition(); };
    return Detail::ConditionAwaiter{inverted, std::move(token), nullptr};
}
} // namespace Engine
