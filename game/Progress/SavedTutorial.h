#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Progress/DataConstants.h"

namespace Progress
{
// One completed tutorial: {"id"} in the tutorials file.
class SavedTutorial
{
public:
    static constexpr const char* kCollection = "progress";
    static constexpr const char* kKey = "Tutorials";

    SavedTutorial() = default;
    explicit SavedTutorial(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"id", _id}}; }
    // Unknown members are ignored.
    [[nodiscard]] static SavedTutorial FromJson(const nlohmann::ordered_json& json)
    {
        return SavedTutorial(json.value("id", std::string()));
    }

private:
    std::string _id;
};
// The JSON conversions of the save files' serializer.
inline void to_json(nlohmann::ordered_json& json, const SavedTutorial& record)
{
    json = record.ToJson();
}
inline void from_json(const nlohmann::ordered_json& json, SavedTutorial& record)
{
    record = SavedTutorial::FromJson(json);
}

template <> struct DataInfoOf<SavedTutorial>
{
    static constexpr DataInfo Value = DataConstants::Tutorials;
};
} // namespace Progress
