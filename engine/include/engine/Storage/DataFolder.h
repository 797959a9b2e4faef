#pragma once

#include <filesystem>

namespace Engine
{
// The persistent data folder: the --data-dir given at start, else $XDG_DATA_HOME/cogfort, else
// $HOME/.local/share/cogfort. Save files live under its "JsonSaves" folder; preferences beside it.
class DataFolder
{
public:
    // The folder in use (resolved on first use; not created here).
    [[nodiscard]] static const std::filesystem::path& Root();
    // Overrides the folder (the --data-dir option, tests); an empty path returns to the default.
    static void SetRoot(std::filesystem::path root);
    // The default folder for the given environment values (either may be null or empty).
    [[nodiscard]] static std::filesystem::path DefaultRoot(const char* xdgDataHome, const char* home);
    // <root>/JsonSaves.
    [[nodiscard]] static std::filesystem::path SaveRoot();
    // <root>/JsonSaves/<collection>/<key>.json
    [[nodiscard]] static std::filesystem::path SaveFile(const std::string& collection, const std::string& key);
    // Deletes <root>/JsonSaves and everything in it; refuses (false, logged) a root that is empty or relative.
    static bool DeleteSaves();
};
} // namespace Engine
