#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Async/Task.h"
#include "engine/Routines/Wait.h"

namespace Engine
{
// A frame-stepped routine: a lazy coroutine that a component starts and the runtime steps once per frame. Each
// step ends it or yields a wait (co_yield Wait::Frame{}, Wait::Seconds{s}, Wait::RealSeconds{s}, Wait::Until{f},
// Wait::While{f}) or a nested routine, which runs to its end before the outer one goes on. Calling a routine
// function only stores its arguments; nothing runs until it is started.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    using Instruction = std::variant<Wait::Frame, Wait::Seconds, Wait::RealSeconds, Wait::Until, Wait::While, Handle>;

    struct promise_type
    {
        Instruction Yielded;
        std::exception_ptr Exception;
        std::shared_ptr<const void> KeepAlive;

        promise_type() = default;
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&... /*rest*/) : KeepAlive(Detail::AcquireKeepAlive(self))
        {
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Exception = std::current_exception(); }

        std::suspend_always yield_value(Wait::Frame wait)
        {
            Yielded = wait;
            return {};
        }
        std::suspend_always yield_value(Wait::Seconds wait)
        {
            Yielded = wait;
            return {};
        }
        std::suspend_always yield_value(Wait::RealSeconds wait)
        {
            Yielded = wait;
            return {};
        }
        std::suspend_always yield_value(Wait::Until wait)
        {
            Yielded = std::move(wait);
            return {};
        }
        std::suspend_always yield_value(Wait::While wait)
        {
            Yielded = std::move(wait);
            return {};
        }
        std::suspend_always yield_value(Routine&& nested)
        {
            Yielded = nested.Release();
            return {};
        }
        std::suspend_always yield_value(Routine& nested)
        {
            Yielded = nested.Release();
            return {};
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to whoever runs it.
    [[nodiscard]] Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset()
    {
        if (_handle)
        {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};
} // namespace Engine
