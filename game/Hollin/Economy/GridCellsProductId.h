#pragma once

#include <array>
#include <string_view>

namespace Hollin::Economy
{
class GridCellsProductId
{
public:
    static constexpr std::string_view Cells = "cells";

    static constexpr std::array<std::string_view, 1> kValues{Cells};
};
} // namespace Hollin::Economy
