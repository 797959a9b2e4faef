/*
 * Keeps named settings as one JSON object in memory and mirrors it to a file. The constructor
 * loads the file, getters read memory only, and each set or effective delete writes the whole
 * object back. Standard exceptions from reading or writing are logged instead of reaching the
 * caller, so the values in memory stay usable when the disk fails.
 */
#include "engine/Prefs/PlayerPrefs.h"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log/Log.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveJson.h"
#include "engine/Storage/SaveWriter.h"

namespace Engine
{
namespace
{
std::unique_ptr<PlayerPrefs>& SharedSlot()
{
    static std::unique_ptr<PlayerPrefs> shared;
    return shared;
}
} // namespace

PlayerPrefs::PlayerPrefs(std::filesystem::path file)
    : _file(std::move(file)), _values(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object()))
{
    Load();
}

PlayerPrefs::~PlayerPrefs() = default;

PlayerPrefs& PlayerPrefs::Shared()
{
    auto& slot = SharedSlot();
    if (!slot)
    {
        slot = std::make_unique<PlayerPrefs>(DataFolder::Root() / "prefs.json");
    }
    return *slot;
}

void PlayerPrefs::ResetShared()
{
    // The next call to Shared builds a new instance and reads the file again. References handed
    // out earlier are dangling after this.
    SharedSlot().reset();
}

void PlayerPrefs::Load()
{
    // An empty path makes a store that lives in memory only, as Persist returns early for it too.
    if (_file.empty())
    {
        return;
    }
    try
    {
        auto text = SaveWriter::ReadText(_file);
        // No text to read is not an error: the empty object made by the constructor stays in
        // place.
        if (!text)
        {
            return;
        }
        auto values = SaveJson::Parse(*text);
        if (!values.is_object())
        {
            throw SaveJson::FormatError("The preferences are not an object.");
        }
        *_values = std::move(values);
    }
    catch (const std::exception& error)
    {
        Log::Error(fmt::format("Failed to read the preferences {}: {}", _file.string(), error.what()));
        try
        {
            // Copied before anything else is saved, because the next change overwrites the file
            // with the new values. A failed copy is caught separately so that the store still ends
            // up as an empty object.
            SaveWriter::CopyAside(_file);
        }
        catch (const std::exception& copyError)
        {
            Log::Error(fmt::format("Failed to keep a copy of {}: {}", _file.string(), copyError.what()));
        }
        *_values = nlohmann::ordered_json::object();
    }
}

void PlayerPrefs::Persist()
{
    if (_file.empty())
    {
        return;
    }
    try
    {
        SaveWriter::WriteFileAtomically(_file, SaveJson::Write(*_values));
    }
    catch (const std::exception& error)
    {
        // The value stays in memory; the next change writes the whole file again.
        Log::Error(fmt::format("Failed to save the preferences {}: {}", _file.string(), error.what()));
    }
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    (*_values)[key] = value;
    Persist();
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const
{
    auto it = _values->find(key);
    // A value of another type counts as missing: a key written by SetInt gives the default here.
    return it != _values->end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value)
{
    (*_values)[key] = value;
    Persist();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const
{
    auto it = _values->find(key);
    if (it == _values->end() || !it->is_number_integer())
    {
        return defaultValue;
    }
    const auto value = it->get<int64_t>();
    // Read as 64 bits first so that a number too large for an int is noticed rather than cut down:
    // a stored 3000000000 gives the default.
    if (value < INT32_MIN || value > INT32_MAX)
    {
        return defaultValue;
    }
    return static_cast<int>(value);
}

bool PlayerPrefs::HasKey(const std::string& key) const
{
    return _values->contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key)
{
    // Deleting an unknown key changes nothing, so the file is not rewritten.
    if (_values->erase(key) > 0)
    {
        Persist();
    }
}

void PlayerPrefs::DeleteAll()
{
    *_values = nlohmann::ordered_json::object();
    Persist();
}
} // namespace Engine
