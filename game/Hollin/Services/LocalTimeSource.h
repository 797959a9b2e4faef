/*
 * Reads the local clock on every request, so a refresh has nothing to fetch and completes at once.
 */
#pragma once

#include "Hollin/Services/ITimeSource.h"

namespace Hollin::Services
{
// The device's local clock.
class LocalTimeSource : public ITimeSource
{
public:
    Engine::Task<> Refresh() override { return Engine::CompletedTask(); }
    [[nodiscard]] LocalDateTime GetDateNow() const override { return LocalNow(); }
};
} // namespace Hollin::Services
