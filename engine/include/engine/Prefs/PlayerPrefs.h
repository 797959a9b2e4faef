#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine
{
// Player preferences: string and integer values by key, kept in one JSON file that is rewritten (atomically) at
// every change. A missing key, or a value of another type, reads as the caller's default. A file that does not
// parse is logged, kept aside as "<file>.corrupt" and replaced by empty preferences.
class PlayerPrefs
{
public:
    // Backed by the file; an empty path keeps the values in memory only.
    explicit PlayerPrefs(std::filesystem::path file);
    ~PlayerPrefs();

    // The preferences in <data folder>/prefs.json, opened on first use.
    [[nodiscard]] static PlayerPrefs& Shared();
    // Drops the shared instance (tests, and a change of data folder).
    static void ResetShared();

    void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void Persist();

    std::filesystem::path _file;
    // Held by pointer so that users of the preferences do not parse the JSON library.
    std::unique_ptr<nlohmann::ordered_json> _values;
};
} // namespace Engine
