/*
 * Lets ordinary code finish a task that no coroutine produces. Copies of a source share one
 * producer, which holds the task state; the tasks handed out share that state but not the
 * producer. The first completion stores its outcome and then resumes the awaiters, while later
 * attempts leave the state untouched.
 */
#pragma once

#include <exception>
#include <memory>

#include "engine/Async/OperationCanceledException.h"
#include "engine/Async/Task.h"

namespace Engine
{
// Completes a task by hand. Completing resumes the awaiters inside the call, in the order they awaited. When the
// last copy of a source that never completed is gone, its awaiters can never go on and are torn down.
template <class T = void> class TaskCompletionSource
{
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_producer->State); }
    [[nodiscard]] bool IsCompleted() const { return _producer->State->Done; }

    // U is deduced from the argument: with T = size_t, passing the int 3 makes U int, and emplace
    // converts it.
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value)
    {
        auto& state = *_producer->State;
        if (state.Done)
        {
            return false;
        }
        state.Value.emplace(std::move(value));
        // The value must be in place before this, because awaiters read it inside the call.
        state.CompleteInline();
        return true;
    }

    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult()
    {
        auto& state = *_producer->State;
        if (state.Done)
        {
            return false;
        }
        state.CompleteInline();
        return true;
    }

    template <class... A> void SetResult(A&&... value)
    {
        if (!TrySetResult(std::forward<A>(value)...))
        {
            throw std::logic_error("The task has already completed.");
        }
    }

    bool TrySetException(std::exception_ptr exception)
    {
        auto& state = *_producer->State;
        if (state.Done)
        {
            return false;
        }
        state.Exception = std::move(exception);
        state.CompleteInline();
        return true;
    }
    void SetException(std::exception_ptr exception)
    {
        if (!TrySetException(std::move(exception)))
        {
            throw std::logic_error("The task has already completed.");
        }
    }
    // Cancellation is stored as an exception, so IsFaulted() is true for such a task too, and
    // awaiting it throws.
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    // Shared and not copyable, so its destructor runs once, with the last source copy; a Task
    // still held does not delay it.
    struct Producer
    {
        std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer()
        {
            if (!State->Done)
            {
                State->Abandon();
            }
        }
    };
    std::shared_ptr<Producer> _producer;
};
} // namespace Engine
