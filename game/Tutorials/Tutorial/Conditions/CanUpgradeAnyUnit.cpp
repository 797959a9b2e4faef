#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyUnit.h"

namespace Tutorials::Tutorial
{
bool CanUpgradeAnyUnit::IsPassed() const
{
    for (const auto& group : _unitsMeta->PlayerUnits())
    {
        int level = _units->GetUnit(group.Id)->Level();
        const auto& rows = group.MetasByLevel();
        // Levels count from 1: the current level's row holds the price of leaving it.
        if (level >= 1 && level < static_cast<int>(rows.size()) &&
            _economy->CanSpend(rows[static_cast<size_t>(level - 1)].UpgradePrice()))
        {
            return true;
        }
    }
    return false;
}
} // namespace Tutorials::Tutorial
