#pragma once

#include <nlohmann/json.hpp>

#include "Hollin/DataSaving/SavedMembers.h"

#include "Progress/DataConstants.h"

namespace Progress
{
// The level the play button starts; saved in "status"/"LevelSelection" as {"selected_level": n}.
class UserLevelSelection
{
public:
    // Values below 2 (0 or negative ones stored through cheats) read as 1.
    [[nodiscard]] int SelectedLevelNumber() const { return _selectedLevelNumber < 2 ? 1 : _selectedLevelNumber; }
    // Stored unchanged.
    void SelectLevel(int levelNumber) { _selectedLevelNumber = levelNumber; }

    [[nodiscard]] nlohmann::ordered_json ToJson() const { return {{"selected_level", _selectedLevelNumber}}; }
    [[nodiscard]] static UserLevelSelection FromJson(const nlohmann::ordered_json& json)
    {
        UserLevelSelection selection;
        selection._selectedLevelNumber = Hollin::DataSaving::SavedMembers::Int(json, "selected_level", 1);
        return selection;
    }
    // The JSON conversions of the save files' serializer.
    friend void to_json(nlohmann::ordered_json& json, const UserLevelSelection& record) { json = record.ToJson(); }
    friend void from_json(const nlohmann::ordered_json& json, UserLevelSelection& record) { record = FromJson(json); }

private:
    int _selectedLevelNumber = 1;
};

template <> struct DataInfoOf<UserLevelSelection>
{
    static constexpr DataInfo Value = DataConstants::LevelSelection;
};
} // namespace Progress
