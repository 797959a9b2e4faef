#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"
#include "Progress/DataConstants.h"
#include "Progress/ISavedUnit.h"

namespace Progress
{
// One player unit; saved in "progress"/"Units" as {"id", "level", "cards", "unlocked"}. A unit never upgraded is
// level 1.
class SavedUnit final : public ISavedUnit
{
public:
    static constexpr const char* kCollection = "progress";
    static constexpr const char* kKey = "Units";

    SavedUnit() = default;
    SavedUnit(std::string id, bool unlocked) : _id(std::move(id)), _unlocked(unlocked) {}
    // Moving carries the values only; each object keeps its own subscribers (records move only while read).
    SavedUnit(SavedUnit&& other) noexcept
        : _id(std::move(other._id)), _level(other._level), _cards(other._cards), _unlocked(other._unlocked)
    {
    }
    SavedUnit& operator=(SavedUnit&& other) noexcept
    {
        _id = std::move(other._id);
        _level = other._level;
        _cards = other._cards;
        _unlocked = other._unlocked;
        return *this;
    }

    [[nodiscard]] Engine::EventView<> Updated() override { return _updated; }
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

    [[nodiscard]] nlohmann::ordered_json ToJson() const
    {
        return {{"id", _id}, {"level", _level}, {"cards", _cards}, {"unlocked", _unlocked}};
    }
    // Missing members keep their defaults; unknown members are ignored.
    [[nodiscard]] static SavedUnit FromJson(const nlohmann::ordered_json& json)
    {
        SavedUnit unit;
        from_json(json, unit);
        return unit;
    }
    // The JSON conversions of the save files' serializer.
    friend void to_json(nlohmann::ordered_json& json, const SavedUnit& record) { json = record.ToJson(); }
    friend void from_json(const nlohmann::ordered_json& json, SavedUnit& record)
    {
        record._id = json.value("id", std::string());
        record._level = Hollin::DataSaving::SavedMembers::Int(json, "level", 1);
        record._cards = Hollin::DataSaving::SavedMembers::Int(json, "cards", 0);
        record._unlocked = json.value("unlocked", false);
    }

private:
    Engine::Event<> _updated;
    std::string _id;
    int _level = 1;
    int _cards = 0;
    bool _unlocked = false;
};

template <> struct DataInfoOf<SavedUnit>
{
    static constexpr DataInfo Value = DataConstants::Units;
};
} // namespace Progress
