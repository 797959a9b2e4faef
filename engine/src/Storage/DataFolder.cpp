#include "engine/Storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "engine/Log/Log.h"

namespace Engine
{
namespace
{
struct RootState
{
    std::filesystem::path Root;
    bool Resolved = false;
};

RootState& State()
{
    static RootState state;
    return state;
}
} // namespace

std::filesystem::path DataFolder::DefaultRoot(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    {
        return std::filesystem::path(xdgDataHome) / "cogfort";
    }
    if (home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "cogfort";
    }
    // No home at all: a folder beside the working directory still keeps the saves somewhere.
    return std::filesystem::absolute("cogfort-data");
}

const std::filesystem::path& DataFolder::Root()
{
    auto& state = State();
    if (!state.Resolved)
    {
        state.Root = DefaultRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        state.Resolved = true;
    }
    return state.Root;
}

void DataFolder::SetRoot(std::filesystem::path root)
{
    auto& state = State();
    if (root.empty())
    {
        state.Resolved = false;
        state.Root.clear();
        return;
    }
    state.Root = std::filesystem::absolute(root);
    state.Resolved = true;
}

std::filesystem::path DataFolder::SaveRoot()
{
    return Root() / "JsonSaves";
}

std::filesystem::path DataFolder::SaveFile(const std::string& collection, const std::string& key)
{
    return SaveRoot() / collection / (key + ".json");
}

bool DataFolder::DeleteSaves()
{
    const auto& root = Root();
    if (root.empty() || !root.is_absolute() || root == root.root_path())
    {
        Log::Error(fmt::format("Refusing to delete the saves under the data folder '{}'.", root.string()));
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(SaveRoot(), error);
    if (error)
    {
        Log::Error(fmt::format("Failed to delete {}: {}", SaveRoot().string(), error.message()));
        return false;
    }
    return true;
}
} // namespace Engine
