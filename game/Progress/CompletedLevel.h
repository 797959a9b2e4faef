#pragma once

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"

#include "Progress/DataConstants.h"

namespace Progress
{
// A completed level; saved in "progress"/"CompletedLevels" as {"number": n}.
class CompletedLevel
{
public:
    CompletedLevel() = default;
    explicit CompletedLevel(int number) : _number(number) {}

    [[nodiscard]] int Number() const { return _number; }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"number", _number}}; }
    // Missing members keep their defaults; unknown members are ignored.
    [[nodiscard]] static CompletedLevel FromJson(const nlohmann::ordered_json& json)
    {
        return CompletedLevel(Hollin::DataSaving::SavedMembers::Int(json, "number", 0));
    }
    // The JSON conversions of the save files' serializer.
    friend void to_json(nlohmann::ordered_json& json, const CompletedLevel& record) { json = record.ToJson(); }
    friend void from_json(const nlohmann::ordered_json& json, CompletedLevel& record) { record = FromJson(json); }

private:
    int _number = 0;
};

template <> struct DataInfoOf<CompletedLevel>
{
    static constexpr DataInfo Value = DataConstants::CompletedLevels;
};
} // namespace Progress
