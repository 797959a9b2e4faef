#pragma once

#include <chrono>

namespace Engine
{
// The wall clock and the real time since start-up. Tests use the virtual clock; the window uses the system's.
class IClock
{
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual double RealtimeSinceStartup() const = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point Now() const = 0;
    // Called once per frame with the unscaled frame time (the virtual clock moves by it).
    virtual void OnFrame(double /*unscaledDelta*/) {}
};

// Real time: a steady clock for the time since start-up and the system clock for dates.
class SystemClock final : public IClock
{
public:
    SystemClock() : _start(std::chrono::steady_clock::now()) {}
    [[nodiscard]] double RealtimeSinceStartup() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override
    {
        return std::chrono::system_clock::now();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

// A clock that moves only with the frames it is stepped by, or when a test moves it.
class VirtualClock final : public IClock
{
public:
    VirtualClock() : _now(std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}) {}
    [[nodiscard]] double RealtimeSinceStartup() const override { return _realtime; }
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override { return _now; }
    void OnFrame(double unscaledDelta) override { Advance(unscaledDelta); }
    // Moves both the real time and the wall clock.
    void Advance(double seconds)
    {
        _realtime += seconds;
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Moves the wall clock alone (time spent in the background, say).
    void SetNow(std::chrono::system_clock::time_point now) { _now = now; }

private:
    double _realtime = 0.0;
    std::chrono::system_clock::time_point _now;
};
} // namespace Engine
