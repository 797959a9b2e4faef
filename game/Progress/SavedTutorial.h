#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Progress
{
// One completed tutorial: {"id"} in the tutorials file.
class SavedTutorial
{
public:
    SavedTutorial() = default;
    explicit SavedTutorial(std::string id) : _id(std::move(id)) {}

    [[nodiscard]] const std::string& Id() const { return _id; }

private:
    friend void to_json(nlohmann::ordered_json& json, const SavedTutorial& record);
    friend void from_json(const nlohmann::ordered_json& json, SavedTutorial& record);

    std::string _id;
};

inline void to_json(nlohmann::ordered_json& json, const SavedTutorial& record)
{
    json = nlohmann::ordered_json::object();
    json["id"] = record._id;
}

inline void from_json(const nlohmann::ordered_json& json, SavedTutorial& record)
{
    record._id = json.value("id", std::string());
}
} // namespace Progress
