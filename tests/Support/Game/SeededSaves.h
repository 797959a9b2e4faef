#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Storage/DataFolder.h"

namespace Testing
{
// Writes one save file in the game's layout, for a boot to read.
inline void WriteSave(const std::string& collection, const std::string& key, const nlohmann::ordered_json& data)
{
    auto file = Engine::DataFolder::SaveFile(collection, key);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << nlohmann::ordered_json{{"Data", data}}.dump(2);
}

// The saved tutorial progress with these ids completed: a boot that should reach the menu of a new player saves
// {"FirstEnter"}, since a first launch plays the guided first level instead.
inline void SaveCompletedTutorials(const std::vector<std::string>& ids)
{
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& id : ids)
    {
        records.push_back({{"id", id}});
    }
    WriteSave("progress", "Tutorials", records);
}
} // namespace Testing
