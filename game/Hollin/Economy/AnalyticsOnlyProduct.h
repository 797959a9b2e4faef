/*
 * A product that is just a name and an amount, both set at construction and without a setter, so
 * one object can sit in several lists.
 */
#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/NotSupportedError.h"

namespace Hollin::Economy
{
// Reports an item to analytics inside a transaction without changing any state.
class AnalyticsOnlyProduct final : public IEconomyProduct
{
public:
    AnalyticsOnlyProduct(std::string name, int amount) : _name(std::move(name)), _amount(amount) {}

    // The empty id leaves Name as the only text that tells two of these products apart.
    [[nodiscard]] std::string Id() const override { return {}; }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] std::string Name() const override { return _name; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int /*newAmount*/) const override
    {
        throw NotSupportedError("AnalyticsOnlyProduct cannot be cloned");
    }

private:
    std::string _name;
    int _amount = 0;
};
} // namespace Hollin::Economy
