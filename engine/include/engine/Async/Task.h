#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Async/Resume.h"
#include "engine/Core/Object.h"

namespace Engine
{
template <class T> class Task;

namespace Detail
{
// Shared by a task's coroutine (or completion source) and every Task handle to it.
struct TaskStateBase
{
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // Logs a failure that nobody awaited.
    virtual ~TaskStateBase();

    bool Done = false;
    bool Observed = false;
    std::exception_ptr Exception;
    std::vector<std::coroutine_handle<>> Continuations;

    // Marks done and runs the continuations (queued in the current resume loop).
    void Complete();
    // Completes and resumes the awaiters inside this call (completion sources use it).
    void CompleteInline();
    // Nothing can complete this state any more: its waiting coroutines are destroyed.
    void Abandon();
    [[nodiscard]] bool IsCanceled() const;
};

template <class T> struct TaskState : TaskStateBase
{
    std::optional<T> Value;
};

template <> struct TaskState<void> : TaskStateBase
{
};

// Keeps an engine object's block alive while one of its member coroutines runs.
template <class Self> std::shared_ptr<const void> AcquireKeepAlive(Self& self)
{
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<Self>>)
    {
        return static_cast<const Object&>(self).AcquireKeepAlive();
    }
    else
    {
        return nullptr;
    }
}

template <class T> struct TaskPromiseBase
{
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    std::shared_ptr<const void> KeepAlive;

    TaskPromiseBase() = default;
    template <class Self, class... Rest>
    explicit TaskPromiseBase(Self& self, Rest&... /*rest*/) : KeepAlive(AcquireKeepAlive(self))
    {
    }
    ~TaskPromiseBase()
    {
        // Destroyed before completing: whoever waits for it can never go on.
        if (State && !State->Done)
        {
            auto state = std::move(State);
            state->Abandon();
        }
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            auto state = std::move(handle.promise().State);
            auto keepAlive = std::move(handle.promise().KeepAlive);
            handle.destroy();
            state->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { State->Exception = std::current_exception(); }
};

template <class T> struct TaskPromise : TaskPromiseBase<T>
{
    using TaskPromiseBase<T>::TaskPromiseBase;
    Task<T> get_return_object();
    template <class U> void return_value(U&& value) { this->State->Value.emplace(std::forward<U>(value)); }
};

template <> struct TaskPromise<void> : TaskPromiseBase<void>
{
    using TaskPromiseBase<void>::TaskPromiseBase;
    Task<void> get_return_object();
    void return_void() noexcept {}
};
} // namespace Detail

// An eager, main-thread coroutine task: calling the function runs its body up to the first real suspension;
// awaiting a finished task continues at once; exceptions travel through co_await. Handles are shared: several
// coroutines may await one task. Dropping a handle never stops the work; a failure nobody awaited is logged.
template <class T = void> class [[nodiscard]] Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsValid() const { return _state != nullptr; }
    [[nodiscard]] bool IsCompleted() const { return _state && _state->Done; }
    [[nodiscard]] bool IsFaulted() const { return IsCompleted() && _state->Exception != nullptr; }
    [[nodiscard]] bool IsCanceled() const { return IsCompleted() && _state->IsCanceled(); }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return IsCompleted() && !_state->Exception; }

    // Lets the work go on unobserved; a failure is logged.
    void Forget() { _state.reset(); }

    // The result of a completed task (rethrows its failure).
    decltype(auto) Result() const
    {
        _state->Observed = true;
        if (_state->Exception)
        {
            std::rethrow_exception(_state->Exception);
        }
        if constexpr (!std::is_void_v<T>)
        {
            return static_cast<const T&>(*_state->Value);
        }
    }

    struct Awaiter
    {
        std::shared_ptr<Detail::TaskState<T>> State;
        bool await_ready() const noexcept { return State->Done; }
        void await_suspend(std::coroutine_handle<> handle) { State->Continuations.push_back(handle); }
        T await_resume()
        {
            State->Observed = true;
            if (State->Exception)
            {
                std::rethrow_exception(State->Exception);
            }
            if constexpr (!std::is_void_v<T>)
            {
                if constexpr (std::is_copy_constructible_v<T>)
                {
                    return *State->Value;
                }
                else
                {
                    return std::move(*State->Value);
                }
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    [[nodiscard]] static Task FromException(std::exception_ptr exception)
    {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->Exception = std::move(exception);
        state->Done = true;
        return Task(state);
    }

    [[nodiscard]] const std::shared_ptr<Detail::TaskState<T>>& State() const { return _state; }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

namespace Detail
{
template <class T> Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(this->State);
}
inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(this->State);
}
} // namespace Detail

// A finished task with a value.
template <class T> [[nodiscard]] Task<std::decay_t<T>> FromResult(T&& value)
{
    auto state = std::make_shared<Detail::TaskState<std::decay_t<T>>>();
    state->Value.emplace(std::forward<T>(value));
    state->Done = true;
    return Task<std::decay_t<T>>(state);
}

// A finished task without a value.
[[nodiscard]] Task<void> CompletedTask();
} // namespace Engine
