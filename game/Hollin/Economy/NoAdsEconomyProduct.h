#pragma once

#include <string>
#include <string_view>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Ads switched off for a number of seconds; its amount is that number. No product manager handles it.
class NoAdsEconomyProduct final : public IEconomyProduct
{
public:
    static constexpr std::string_view NoAdsId = "NoAds";

    explicit NoAdsEconomyProduct(int secondsToExpire) : _secodsToExpire(secondsToExpire) {}

    [[nodiscard]] std::string Id() const override { return std::string(NoAdsId); }
    [[nodiscard]] int Amount() const override { return _secodsToExpire; }
    [[nodiscard]] std::string Name() const override { return std::string(NoAdsId); }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int newAmount) const override
    {
        return std::make_shared<NoAdsEconomyProduct>(newAmount);
    }

private:
    int _secodsToExpire = 0;
};
} // namespace Hollin::Economy
