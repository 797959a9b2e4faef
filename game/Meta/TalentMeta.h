#pragma once

#include <string>
#include <vector>

#include "Meta/TalentRarity.h"
#include "Meta/TalentStatsByLevel.h"
#include "Meta/TalentValueType.h"

namespace Meta
{
class TalentMeta
{
public:
    std::string Id;
    std::string Name;
    TalentRarity Rarity = TalentRarity::Common;
    TalentValueType ValueType = TalentValueType::Percent;
    // The level of the last row after sorting.
    int MaxLevel = 0;

    [[nodiscard]] const std::vector<TalentStatsByLevel>& StatsByLevel() const { return _statsByLevel; }
    void AddLevelStats(TalentStatsByLevel stats) { _statsByLevel.push_back(stats); }
    // By level (stable), then MaxLevel from the last row.
    void SortStats();

private:
    std::vector<TalentStatsByLevel> _statsByLevel;
};
} // namespace Meta
