#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math/Vector2Int.h"

namespace Meta
{
// A gear's shape: the cells it covers relative to its origin cell.
class GearForm
{
public:
    // The main gear's form.
    static constexpr std::string_view SingleId = "Single";

    GearForm(std::string id, std::vector<Engine::Vector2Int> localCoords)
        : _id(std::move(id)), _localCoords(std::move(localCoords))
    {
    }

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<Engine::Vector2Int>& LocalCoords() const { return _localCoords; }

private:
    std::string _id;
    std::vector<Engine::Vector2Int> _localCoords;
};
} // namespace Meta
