#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// An amount of one currency (a CurrencyId). A silent amount does not raise the currency's Changed event.
class EconomyCurrency final : public IEconomyProduct
{
public:
    EconomyCurrency(std::string id, int amount, bool silent = false)
        : _id(std::move(id)), _amount(amount), _silent(silent)
    {
    }

    [[nodiscard]] std::string Id() const override { return _id; }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] std::string Name() const override { return _id; }
    [[nodiscard]] bool Silent() const { return _silent; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int newAmount) const override
    {
        return std::make_shared<EconomyCurrency>(_id, newAmount, _silent);
    }

private:
    std::string _id;
    int _amount = 0;
    bool _silent = false;
};
} // namespace Hollin::Economy
