/*
 * Collects the save file of each listed record type into one table keyed by its runtime type.
 */
#include "Progress/DataConstants.h"

#include "Progress/CompletedLevel.h"
#include "Progress/LevelStats.h"
#include "Progress/SavedCurrency.h"
#include "Progress/SavedTalent.h"
#include "Progress/SavedTutorial.h"
#include "Progress/SavedUnit.h"
#include "Progress/SavedUserSettings.h"
#include "Progress/UserLevelSelection.h"

namespace Progress
{
namespace
{
// Needs a DataInfoOf specialization for TRecord; without one this does not compile.
template <class TRecord> std::pair<const std::type_index, DataInfo> Entry()
{
    return {std::type_index(typeid(TRecord)), DataInfoOf<TRecord>::Value};
}
} // namespace

const std::unordered_map<std::type_index, DataInfo>& DataConstants::DataInfos()
{
    // Built once, on the first call. A record type left out of this list makes GetDataInfo return
    // false, even if it has its own DataInfoOf.
    static const std::unordered_map<std::type_index, DataInfo> infos{
        Entry<Progress::SavedUserSettings>(), Entry<Progress::LevelStats>(),    Entry<Progress::UserLevelSelection>(),
        Entry<Progress::SavedCurrency>(),     Entry<Progress::SavedTutorial>(), Entry<Progress::CompletedLevel>(),
        Entry<Progress::SavedUnit>(),         Entry<Progress::SavedTalent>(),
    };
    return infos;
}
} // namespace Progress
