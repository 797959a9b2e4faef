#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"
#include "Progress/DataConstants.h"
#include "Progress/ISavedTalent.h"

namespace Progress
{
// One talent's level; saved in "progress"/"Talents" as {"id", "level"}. Level 0 is not learned.
class SavedTalent final : public ISavedTalent
{
public:
    static constexpr const char* kCollection = "progress";
    static constexpr const char* kKey = "Talents";

    SavedTalent() = default;
    explicit SavedTalent(std::string id, int level = 0) : _id(std::move(id)), _level(level) {}
    // Moving carries the values only; each object keeps its own subscribers (records move only while read).
    SavedTalent(SavedTalent&& other) noexcept : _id(std::move(other._id)), _level(other._level) {}
    SavedTalent& operator=(SavedTalent&& other) noexcept
    {
        _id = std::move(other._id);
        _level = other._level;
        return *this;
    }

    [[nodiscard]] Engine::EventView<> Updated() override { return _updated; }
    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] bool IsUnlocked() const override { return _level > 0; }

    void SetLevel(int level)
    {
        _level = level;
        _updated.Raise();
    }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"id", _id}, {"level", _level}}; }
    // Missing members keep their defaults; unknown members are ignored.
    [[nodiscard]] static SavedTalent FromJson(const nlohmann::ordered_json& json)
    {
        SavedTalent talent;
        from_json(json, talent);
        return talent;
    }
    // The JSON conversions of the save files' serializer.
    friend void to_json(nlohmann::ordered_json& json, const SavedTalent& record) { json = record.ToJson(); }
    friend void from_json(const nlohmann::ordered_json& json, SavedTalent& record)
    {
        record._id = json.value("id", std::string());
        record._level = Hollin::DataSaving::SavedMembers::Int(json, "level", 0);
    }

private:
    Engine::Event<> _updated;
    std::string _id;
    int _level = 0;
};

template <> struct DataInfoOf<SavedTalent>
{
    static constexpr DataInfo Value = DataConstants::Talents;
};
} // namespace Progress
