#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{
namespace Detail
{
struct CancellationState
{
    bool Cancelled = false;
    uint64_t NextId = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> Callbacks;
};
} // namespace Detail

// Observes a CancellationTokenSource. A default token can never be cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    [[nodiscard]] static CancellationToken None() { return {}; }
    [[nodiscard]] bool CanBeCancelled() const { return _state != nullptr; }
    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->Cancelled; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs callback inside Cancel(); at once when already cancelled. Returns an id for Unregister (0: none kept).
    uint64_t Register(std::function<void()> callback) const;
    void Unregister(uint64_t id) const;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

// Cancels its tokens; the registered callbacks run inside Cancel(), in registration order.
class CancellationTokenSource
{
public:
    CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state->Cancelled; }
    void Cancel();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};
} // namespace Engine
