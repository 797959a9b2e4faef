#pragma once

#include <concepts>
#include <string_view>
#include <typeindex>
#include <unordered_map>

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

    // Every saved record type with its file, made on first use from the records' own DataInfoOf entries.
    [[nodiscard]] static const std::unordered_map<std::type_index, DataInfo>& DataInfos();

    // The file of record type T; false when T has no entry.
    template <class T> [[nodiscard]] static bool GetDataInfo(DataInfo& dataInfo)
    {
        const auto& infos = DataInfos();
        auto found = infos.find(std::type_index(typeid(T)));
        if (found == infos.end())
        {
            return false;
        }
        dataInfo = found->second;
        return true;
    }
};

// The save file of a record type; a type without an entry fails to compile instead of saving nowhere.
template <class TRecord> struct DataInfoOf;

// A record type that names its save file at compile time.
template <class TRecord>
concept HasDataInfo = requires
{
    {
        DataInfoOf<TRecord>::Value
        } -> std::convertible_to<DataInfo>;
};
} // namespace Progress
