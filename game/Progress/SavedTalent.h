#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Progress/ISavedTalent.h"

namespace Progress
{
// {"id", "level"} in the talents file; level 0 is not learned.
class SavedTalent final : public ISavedTalent
{
public:
    SavedTalent() = default;
    explicit SavedTalent(std::string id, int level = 0) : _id(std::move(id)), _level(level) {}

    [[nodiscard]] Engine::Event<>& Updated() override { return _updated; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] bool IsUnlocked() const override { return _level > 0; }

    void SetLevel(int level)
    {
        _level = level;
        _updated.Raise();
    }

private:
    friend void to_json(nlohmann::ordered_json& json, const SavedTalent& record);
    friend void from_json(const nlohmann::ordered_json& json, SavedTalent& record);

    Engine::Event<> _updated;
    std::string _id;
    int _level = 0;
};

inline void to_json(nlohmann::ordered_json& json, const SavedTalent& record)
{
    json = nlohmann::ordered_json::object();
    json["id"] = record._id;
    json["level"] = record._level;
}

// Missing members keep their defaults; unknown ones are ignored.
inline void from_json(const nlohmann::ordered_json& json, SavedTalent& record)
{
    record._id = json.value("id", std::string());
    record._level = json.value("level", 0);
}
} // namespace Progress
