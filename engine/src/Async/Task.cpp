/*
 * Resumes and tears down the coroutines behind tasks, and runs cancellation callbacks.
 * Continuations of a completed task normally go through ScheduleContinuation into the queue of the
 * Resume call running on this thread, so a long chain of tasks is worked off in a loop instead of
 * deepening the stack. Abandon destroys the waiting coroutines instead of resuming them.
 */
#include "engine/Async/Task.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Async/CancellationToken.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Log/Log.h"

namespace Engine
{
namespace Detail
{
namespace
{
// Points to a queue on the stack of the innermost Resume of this thread, and is null when none is
// running.
thread_local std::vector<std::coroutine_handle<>>* t_resumeQueue = nullptr;
// Frames being torn down by us, so a cascade never destroys one twice.
thread_local std::unordered_set<void*>* t_destroying = nullptr;

// The outermost call owns the set on its stack, and nested calls, made while a frame's locals are
// destructed, share it. The address goes in before destroy, so a cascade that comes back to this
// frame stops.
void DestroyFrame(std::coroutine_handle<> handle)
{
    std::unordered_set<void*> local;
    bool outermost = t_destroying == nullptr;
    if (outermost)
    {
        t_destroying = &local;
    }
    if (t_destroying->insert(handle.address()).second)
    {
        handle.destroy();
    }
    if (outermost)
    {
        t_destroying = nullptr;
    }
}
} // namespace

void Resume(std::coroutine_handle<> handle)
{
    std::vector<std::coroutine_handle<>> queue;
    auto* saved = t_resumeQueue;
    t_resumeQueue = &queue;
    handle.resume();
    // Indexed because a resumed coroutine can append to the queue, which may move its storage and
    // would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i)
    {
        queue[i].resume();
    }
    // Resume can be nested, for example by a cancellation callback inside a running coroutine, so
    // the outer queue is put back.
    t_resumeQueue = saved;
}

void ScheduleContinuation(std::coroutine_handle<> handle)
{
    if (t_resumeQueue)
    {
        t_resumeQueue->push_back(handle);
    }
    else
    {
        Resume(handle);
    }
}

// Reports a failure that nobody observed once the last owner lets go of the state. A cancellation
// is not reported.
TaskStateBase::~TaskStateBase()
{
    if (Exception && !Observed && !IsCanceled())
    {
        Log::Write(LogLevel::Exception, "Unhandled exception in a task: " + DescribeException(Exception));
    }
}

bool TaskStateBase::IsCanceled() const
{
    if (!Exception)
    {
        return false;
    }
    try
    {
        // The type of a stored exception can only be tested by throwing it again.
        std::rethrow_exception(Exception);
    }
    catch (const OperationCanceledException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

void TaskStateBase::Complete()
{
    Done = true;
    auto continuations = std::move(Continuations);
    Continuations.clear();
    for (auto handle : continuations)
    {
        ScheduleContinuation(handle);
    }
}

// Unlike Complete, runs each continuation to its next suspension or its end before returning, even
// inside another Resume.
void TaskStateBase::CompleteInline()
{
    Done = true;
    auto continuations = std::move(Continuations);
    Continuations.clear();
    for (auto handle : continuations)
    {
        Resume(handle);
    }
}

void TaskStateBase::Abandon()
{
    auto continuations = std::move(Continuations);
    Continuations.clear();
    for (auto handle : continuations)
    {
        if (t_destroying && t_destroying->count(handle.address()))
        {
            continue;
        }
        DestroyFrame(handle);
    }
}

void DestroySuspended(std::coroutine_handle<> handle)
{
    if (t_destroying && t_destroying->count(handle.address()))
    {
        return;
    }
    DestroyFrame(handle);
}
} // namespace Detail

Task<void> CompletedTask()
{
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->Done = true;
    return Task<void>(state);
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
    {
        throw OperationCanceledException();
    }
}

// Id 0 means that nothing is registered, either because the token has no source or because it was
// already cancelled and the callback ran at once. Unregister ignores it.
uint64_t CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
    {
        return 0;
    }
    if (_state->Cancelled)
    {
        callback();
        return 0;
    }
    uint64_t id = ++_state->NextId;
    _state->Callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(uint64_t id) const
{
    if (!_state || id == 0)
    {
        return;
    }
    auto& callbacks = _state->Callbacks;
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(), [id](const auto& c) { return c.first == id; }),
                    callbacks.end());
}

void CancellationTokenSource::Cancel()
{
    if (_state->Cancelled)
    {
        return;
    }
    _state->Cancelled = true;
    // Moved out first, since a callback can call Unregister on this token and would change the
    // list under the loop.
    auto callbacks = std::move(_state->Callbacks);
    _state->Callbacks.clear();
    for (auto& [id, callback] : callbacks)
    {
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            Log::Exception(e);
        }
    }
}
} // namespace Engine
