#pragma once

#include <string>

#include "Hollin/Economy/GridCellsProductId.h"
#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Board cells as a reward; no product manager of the game handles it.
class GridCellsProduct final : public IEconomyProduct
{
public:
    explicit GridCellsProduct(int amount) : _amount(amount) {}

    [[nodiscard]] std::string Id() const override { return std::string(GridCellsProductId::Cells); }
    [[nodiscard]] int Amount() const override { return _amount; }
    [[nodiscard]] std::string Name() const override { return std::string(GridCellsProductId::Cells); }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int newAmount) const override
    {
        return std::make_shared<GridCellsProduct>(newAmount);
    }

private:
    int _amount = 0;
};
} // namespace Hollin::Economy
