#pragma once

#include <cstddef>
#include <exception>
#include <vector>

#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Engine
{
namespace Detail
{
template <class T> Task<void> Discard(Task<T> task)
{
    co_await task;
}
} // namespace Detail

// Waits for every task (all are already running), then rethrows the first failure in argument order. It
// completes inside the completion of the last task to finish.
inline Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::exception_ptr first;
    for (auto& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            if (!first)
            {
                first = std::current_exception();
            }
        }
    }
    if (first)
    {
        std::rethrow_exception(first);
    }
}

// As above, with the results in argument order.
template <class T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::exception_ptr first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
    {
        try
        {
            results.push_back(co_await task);
        }
        catch (...)
        {
            if (!first)
            {
                first = std::current_exception();
            }
        }
    }
    if (first)
    {
        std::rethrow_exception(first);
    }
    co_return results;
}

template <class... Ts>
requires(sizeof...(Ts) > 1) Task<void> WhenAll(Task<Ts>... tasks)
{
    std::vector<Task<void>> all{Detail::Discard(std::move(tasks))...};
    return WhenAll(std::move(all));
}

namespace Detail
{
template <class T> Task<void> WatchFirst(Task<T> task, size_t index, TaskCompletionSource<size_t> source)
{
    try
    {
        co_await task;
        source.TrySetResult(index);
    }
    catch (...)
    {
        source.TrySetException(std::current_exception());
    }
}
} // namespace Detail

// Completes with the index of the first task to finish (or its failure), inside that task's completion.
template <class T> Task<size_t> WhenAny(std::vector<Task<T>> tasks)
{
    TaskCompletionSource<size_t> source;
    for (size_t i = 0; i < tasks.size(); ++i)
    {
        Detail::WatchFirst(tasks[i], i, source).Forget();
    }
    return source.GetTask();
}
} // namespace Engine
