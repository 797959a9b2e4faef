#pragma once

#include "Meta/CurrencyCap.h"

namespace Meta
{
// One cap of a currency.
class CapSettings
{
public:
    CapSettings(CurrencyCap cap, int amount) : _cap(cap), _amount(amount) {}

    [[nodiscard]] CurrencyCap Cap() const { return _cap; }
    [[nodiscard]] int Amount() const { return _amount; }

private:
    CurrencyCap _cap;
    int _amount;
};
} // namespace Meta
