#pragma once

#include <string>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/NotSupportedError.h"

namespace Hollin::Economy
{
// A speed-up of a daily restoration; no product manager handles it.
class SpeedUpDailyRestoration final : public IEconomyProduct
{
public:
    [[nodiscard]] std::string Id() const override { return "SpeedUpDailyRestoration"; }
    [[nodiscard]] int Amount() const override { return 1; }
    [[nodiscard]] std::string Name() const override { return "SpeedUpDailyRestoration"; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int /*newAmount*/) const override
    {
        throw NotSupportedError("SpeedUpDailyRestoration cannot be cloned");
    }
};
} // namespace Hollin::Economy
