/*
 * Supplies ready-made sources for debug and unknown origins, and the key under which AddLevel
 * stores a level.
 */
#pragma once

#include <string_view>

#include "Hollin/Economy/ProductSource.h"

namespace Hollin::Economy
{
class ProductSourceConstants
{
public:
    static constexpr std::string_view ParamLevel = "newSkillLevel";

    // Each call builds a new source.
    [[nodiscard]] static ProductSource Debug() { return ProductSource("debug", "debug"); }
    [[nodiscard]] static ProductSource Unknown() { return ProductSource("unknown", "in_game"); }
};
} // namespace Hollin::Economy
