/*
 * Puts a unit's level rows into ascending level order, in place.
 */
#include "Meta/GroupedPlayerUnitMeta.h"

#include <algorithm>

namespace Meta
{
void GroupedPlayerUnitMeta::SortLevels()
{
    std::ranges::stable_sort(_metasByLevel, {}, &PlayerUnitMeta::Level);
}
} // namespace Meta
