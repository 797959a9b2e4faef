#pragma once

#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"

#include "Progress/DataConstants.h"

#include "Progress/ILevelStats.h"

namespace Progress
{
// How often a level was started; saved in "status"/"LevelStats" as {"id": "level_N", "attempts": n}.
class LevelStats final : public ILevelStats
{
public:
    LevelStats() = default;
    explicit LevelStats(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int Attempts() const override { return _attempts; }
    // A saved count at the integer limit stays there.
    void IncreaseAttempts() { _attempts = _attempts < std::numeric_limits<int>::max() ? _attempts + 1 : _attempts; }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"id", _id}, {"attempts", _attempts}}; }
    [[nodiscard]] static LevelStats FromJson(const nlohmann::ordered_json& json)
    {
        LevelStats stats(json.value("id", std::string()));
        stats._attempts = Hollin::DataSaving::SavedMembers::Int(json, "attempts", 0);
        return stats;
    }
    // The JSON conversions of the save files' serializer.
    friend void to_json(nlohmann::ordered_json& json, const LevelStats& record) { json = record.ToJson(); }
    friend void from_json(const nlohmann::ordered_json& json, LevelStats& record) { record = FromJson(json); }

private:
    std::string _id;
    int _attempts = 0;
};

template <> struct DataInfoOf<LevelStats>
{
    static constexpr DataInfo Value = DataConstants::LevelStats;
};
} // namespace Progress
