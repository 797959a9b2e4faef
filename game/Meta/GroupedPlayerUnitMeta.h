#pragma once

#include <string>
#include <vector>

#include "Meta/PlayerUnitMeta.h"

namespace Meta
{
// One player unit with its levels (level L at position L - 1).
class GroupedPlayerUnitMeta
{
public:
    std::string Id;
    std::string Name;
    std::string Description;
    // Whether a new player owns the unit from the start.
    bool IsUnlocked = false;

    [[nodiscard]] const std::vector<PlayerUnitMeta>& MetasByLevel() const { return _metasByLevel; }
    void Add(PlayerUnitMeta meta) { _metasByLevel.push_back(std::move(meta)); }
    // Stable, so rows of an equal level keep their order.
    void SortLevels();

private:
    std::vector<PlayerUnitMeta> _metasByLevel;
};
} // namespace Meta
