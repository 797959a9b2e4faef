#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Unlocks one unit (by unit id). Always one; a clone keeps the amount at one.
class UnitUnlock final : public IEconomyProduct
{
public:
    explicit UnitUnlock(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] std::string Id() const override { return _id; }
    [[nodiscard]] int Amount() const override { return 1; }
    [[nodiscard]] std::string Name() const override { return _id; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int /*newAmount*/) const override
    {
        return std::make_shared<UnitUnlock>(_id);
    }

private:
    std::string _id;
};
} // namespace Hollin::Economy
