#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{
// The persistent data folder: the --data-dir given at start, else $XDG_DATA_HOME/cogfort, else
// $HOME/.local/share/cogfort. Save files live under its "JsonSaves" folder; preferences beside it.
class DataFolder
{
public:
    // A path inside the data folder that goes through a link, which the game neither reads nor writes through.
    class LinkRefused : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The folder in use (resolved on first use; not created here).
    [[nodiscard]] static const std::filesystem::path& Root();
    // Overrides the folder (the --data-dir option, tests); an empty path returns to the default.
    static void SetRoot(std::filesystem::path root);
    // The default folder for the given environment values (either may be null or empty).
    [[nodiscard]] static std::filesystem::path DefaultRoot(const char* xdgDataHome, const char* home);
    // Creates the folder in use and checks that a file can be made in it; nullopt when it can, else the reason it
    // cannot be used, naming the folder (the game stops at start rather than play on without saving).
    [[nodiscard]] static std::optional<std::string> Prepare();
    // <root>/JsonSaves.
    [[nodiscard]] static std::filesystem::path SaveRoot();
    // <root>/JsonSaves/<collection>/<key>.json
    [[nodiscard]] static std::filesystem::path SaveFile(const std::string& collection, const std::string& key);
    // Deletes <root>/JsonSaves and everything in it; refuses (false, logged) a root that is empty or relative.
    static bool DeleteSaves();

    // Listing and deleting inside the data folder only. Each throws std::runtime_error for a path that does not lie
    // strictly inside the folder in use (checked on the canonical form of its parent folder, so neither ".." nor a
    // linked parent folder can reach outside) and std::filesystem::filesystem_error when the system call fails (a
    // missing folder included). Links are never followed: they are listed among the files and deleted as links.
    // The entries directly in a folder that are not folders (files and links), sorted by name.
    [[nodiscard]] static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& folder);
    // The folders directly in a folder, sorted by name.
    [[nodiscard]] static std::vector<std::filesystem::path> GetDirectories(const std::filesystem::path& folder);
    static void DeleteFile(const std::filesystem::path& file);
    // Deletes a folder with everything in it.
    static void DeleteDirectory(const std::filesystem::path& folder);

    // Writing and reading without links. Inside the data folder a link (which a planted file may point anywhere) is
    // never followed: each throws std::runtime_error, naming the link, when a folder on the way below the data
    // folder is one (DataFolder::LinkRefused); for a path outside the data folder only its own name is checked.
    // Creates a folder and its missing parents; an entry on the way that is not a folder also throws.
    static void CreateFolders(const std::filesystem::path& folder);
    // Checks the path and every folder between the data folder and it; a missing entry is no link.
    static void RequireNoLinks(const std::filesystem::path& path);
};
} // namespace Engine
