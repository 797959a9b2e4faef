#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Progress
{
// The collection and key that name a record type's save file: JsonSaves/<collection>/<key>.json.
struct DataInfo
{
    std::string_view Collection;
    std::string_view Key;

    friend constexpr bool operator==(const DataInfo&, const DataInfo&) = default;
};

// Where each kind of saved record lives. A record type names its entry through DataInfoOf<T>.
class DataConstants
{
public:
    class Collections
    {
    public:
        static constexpr std::string_view Progress = "progress";
        static constexpr std::string_view Status = "status";
        HOLLIN_CONSTANTS(Collections, Progress, Status)
    };

    static constexpr DataInfo UserSettings{Collections::Status, "User Settings"};
    static constexpr DataInfo LevelStats{Collections::Status, "LevelStats"};
    static constexpr DataInfo LevelSelection{Collections::Status, "LevelSelection"};
    static constexpr DataInfo Wallet{Collections::Status, "Wallet"};
    static constexpr DataInfo Tutorials{Collections::Progress, "Tutorials"};
    static constexpr DataInfo CompletedLevels{Collections::Progress, "CompletedLevels"};
    static constexpr DataInfo Units{Collections::Progress, "Units"};
    static constexpr DataInfo Talents{Collections::Progress, "Talents"};
};

// The save file of a record type; a type without an entry fails to compile instead of saving nowhere.
template <class TRecord> struct DataInfoOf;
} // namespace Progress
