#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// The next level of one talent (by talent id). Always one; a clone keeps the amount at one.
class TalentUpgrade final : public IEconomyProduct
{
public:
    explicit TalentUpgrade(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] std::string Id() const override { return _id; }
    [[nodiscard]] int Amount() const override { return 1; }
    [[nodiscard]] std::string Name() const override { return _id; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int /*newAmount*/) const override
    {
        return std::make_shared<TalentUpgrade>(_id);
    }

private:
    std::string _id;
};
} // namespace Hollin::Economy
