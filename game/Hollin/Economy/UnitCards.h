#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Cards of one unit; the only product that changes after construction (merging adds, the unit tables set the id).
class UnitCards final : public IEconomyProduct
{
public:
    UnitCards(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}

    [[nodiscard]] std::string Id() const override { return _id; }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] std::string Name() const override { return _id; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int newAmount) const override
    {
        return std::make_shared<UnitCards>(_id, newAmount);
    }

    void Add(int amount) { _amount += amount; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
    int _amount = 0;
};
} // namespace Hollin::Economy
