#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Progress/ISavedUnit.h"

namespace Progress
{
// {"id", "level", "cards", "unlocked"} in the units file; a unit never upgraded is level 1.
class SavedUnit final : public ISavedUnit
{
public:
    SavedUnit() = default;
    SavedUnit(std::string id, bool unlocked) : _id(std::move(id)), _unlocked(unlocked) {}

    [[nodiscard]] Engine::Event<>& Updated() override { return _updated; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int Cards() const override { return _cards; }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] bool IsUnlocked() const override { return _unlocked; }

    void SetLevel(int level)
    {
        _level = level;
        _updated.Raise();
    }
    void SetCards(int cards)
    {
        _cards = cards;
        _updated.Raise();
    }
    void SetUnlocked(bool unlocked)
    {
        _unlocked = unlocked;
        _updated.Raise();
    }

private:
    friend void to_json(nlohmann::ordered_json& json, const SavedUnit& record);
    friend void from_json(const nlohmann::ordered_json& json, SavedUnit& record);

    Engine::Event<> _updated;
    std::string _id;
    int _level = 1;
    int _cards = 0;
    bool _unlocked = false;
};

inline void to_json(nlohmann::ordered_json& json, const SavedUnit& record)
{
    json = nlohmann::ordered_json::object();
    json["id"] = record._id;
    json["level"] = record._level;
    json["cards"] = record._cards;
    json["unlocked"] = record._unlocked;
}

// Missing members keep their defaults; unknown ones are ignored.
inline void from_json(const nlohmann::ordered_json& json, SavedUnit& record)
{
    record._id = json.value("id", std::string());
    record._level = json.value("level", 1);
    record._cards = json.value("cards", 0);
    record._unlocked = json.value("unlocked", false);
}
} // namespace Progress
