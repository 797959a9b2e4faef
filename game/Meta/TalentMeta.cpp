#include "Meta/TalentMeta.h"

#include <algorithm>

namespace Meta
{
void TalentMeta::SortStats()
{
    std::ranges::stable_sort(_statsByLevel, {}, &TalentStatsByLevel::Level);
    if (!_statsByLevel.empty())
    {
        MaxLevel = _statsByLevel.back().Level();
    }
}
} // namespace Meta
