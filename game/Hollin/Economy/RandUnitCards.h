/*
 * Holds an amount of cards as a fixed value: no method changes _amount, and a different amount
 * means a new object.
 */
#pragma once

#include <string>
#include <string_view>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Cards handed out to random unlocked units when collected.
class RandUnitCards final : public IEconomyProduct
{
public:
    static constexpr std::string_view kId = "rand_unit_cards";

    explicit RandUnitCards(int amount) : _amount(amount) {}

    // Id and name are the same for every instance, so two of these differ only by amount.
    [[nodiscard]] std::string Id() const override { return std::string(kId); }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] std::string Name() const override { return std::string(kId); }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int newAmount) const override
    {
        return std::make_shared<RandUnitCards>(newAmount);
    }

private:
    int _amount = 0;
};
} // namespace Hollin::Economy
