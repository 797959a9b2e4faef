#include "Progress/TalentInfo.h"

#include <algorithm>

namespace Progress
{
bool TalentInfo::GetGameplayValue(float& value) const
{
    value = 0.0f;
    if (!IsUnlocked())
    {
        return false;
    }
    const auto& rows = Meta->StatsByLevel();
    auto row = std::ranges::find(rows, Data->Level(), &::Meta::TalentStatsByLevel::Level);
    if (row == rows.end())
    {
        return false;
    }
    value = row->Value();
    if (Meta->ValueType == ::Meta::TalentValueType::Percent)
    {
        // Every caller multiplies a positive quantity by it, so a large negative row must not flip its sign.
        value = std::max(0.0f, 1.0f + value / 100.0f);
    }
    return true;
}
} // namespace Progress
