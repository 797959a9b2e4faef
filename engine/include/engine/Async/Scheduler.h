#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Async/CancellationToken.h"

namespace Engine
{
// Which clock a delay counts on.
enum class DelayType
{
    Scaled,   // game time: follows the time scale
    Unscaled, // frame time without the time scale
    Realtime, // wall-clock time since start-up
};

// Holds the coroutines that wait for frames, delays and conditions, and the work posted from other threads. All
// of it resumes in the continuation phase of a frame; what is added during that phase waits for the next frame.
class Scheduler
{
public:
    struct Clocks
    {
        uint64_t Frame = 0;
        double Scaled = 0.0;
        double Unscaled = 0.0;
        double Realtime = 0.0;
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Coroutines still waiting can never resume: they are torn down.
    ~Scheduler();

    // The scheduler of the running runtime; nullptr when none runs.
    [[nodiscard]] static Scheduler* Current();
    static void SetCurrent(Scheduler* scheduler);

    [[nodiscard]] const Clocks& Now() const { return _now; }
    void SetClocks(const Clocks& clocks) { _now = clocks; }

    void AddFrameWaiter(std::coroutine_handle<> handle);
    // A delay whose continuation resumes with cancelled = true when the token fires first.
    struct DelayWaiter
    {
        std::coroutine_handle<> Handle;
        DelayType Type = DelayType::Scaled;
        double Due = 0.0;
        bool Finished = false;
        bool Cancelled = false;
        CancellationToken Token;
        uint64_t Registration = 0;
    };
    std::shared_ptr<DelayWaiter> AddDelay(std::coroutine_handle<> handle, DelayType type, double seconds,
                                          const CancellationToken& token);
    struct ConditionWaiter
    {
        std::coroutine_handle<> Handle;
        std::function<bool()> Condition;
        bool Finished = false;
        std::exception_ptr Failure;
        bool Cancelled = false;
        CancellationToken Token;
        uint64_t Registration = 0;
    };
    std::shared_ptr<ConditionWaiter> AddCondition(std::coroutine_handle<> handle, std::function<bool()> condition,
                                                  const CancellationToken& token);

    // Thread-safe: runs work on the main thread in the next continuation phase.
    void Post(std::function<void()> work);

    // The continuation phase: frame waiters, then due delays, then conditions, then posted work.
    void RunDue();

    [[nodiscard]] size_t PendingCount() const;

private:
    struct FrameWaiter
    {
        std::coroutine_handle<> Handle;
        uint64_t Frame = 0;
    };
    [[nodiscard]] double ClockOf(DelayType type) const;

    Clocks _now;
    std::vector<FrameWaiter> _frames;
    std::vector<std::shared_ptr<DelayWaiter>> _delays;
    std::vector<std::shared_ptr<ConditionWaiter>> _conditions;
    mutable std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
};
} // namespace Engine
