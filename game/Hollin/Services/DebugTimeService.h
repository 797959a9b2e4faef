#pragma once

#include "Hollin/Services/IGlobalTimeService.h"

namespace Hollin::Services
{
// The device clock without an offset; shifting it does nothing.
class DebugTimeService : public IGlobalTimeService
{
public:
    [[nodiscard]] Engine::EventView<> Updated() override { return _updated; }
    [[nodiscard]] LocalDateTime Now() const override { return LocalNow(); }
    [[nodiscard]] LocalDate Today() const override { return std::chrono::floor<std::chrono::days>(LocalNow()); }
    void AddTime(double /*totalSeconds*/) override {}

private:
    Engine::Event<> _updated;
};
} // namespace Hollin::Services
