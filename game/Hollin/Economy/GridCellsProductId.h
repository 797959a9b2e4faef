/*
 * Holds the key that the grid cells product and its reward parser share.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Hollin::Economy
{
class GridCellsProductId
{
public:
    static constexpr std::string_view Cells = "cells";

    HOLLIN_CONSTANTS(GridCellsProductId, Cells)
};
} // namespace Hollin::Economy
