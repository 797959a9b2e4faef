#pragma once

#include <nlohmann/json.hpp>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// Products inside data assets keep their own kind, written as a "type" member from a closed list of kinds.
class EconomyProductJson
{
public:
    [[nodiscard]] static nlohmann::ordered_json Write(const ProductPtr& product);
    // Throws std::invalid_argument for an unknown kind.
    [[nodiscard]] static ProductPtr Read(const nlohmann::ordered_json& json);
    [[nodiscard]] static nlohmann::ordered_json WriteList(const ProductList& products);
    [[nodiscard]] static ProductList ReadList(const nlohmann::ordered_json& json);
};
} // namespace Hollin::Economy
