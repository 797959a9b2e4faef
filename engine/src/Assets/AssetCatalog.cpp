/*
 * Maps keys and guids to registered loaders and hands out shared, reference-counted load
 * operations. Load looks up the entry, reuses the slot that _loaded already has for its key, or
 * starts the Run coroutine, which waits for a frame, calls the loader and records the result or
 * the error on the operation. Release counts a slot down, and a failed load takes its own slot out
 * through Forget. Slots are matched by the entry's key, so loading once by key and once by guid
 * gives the same operation.
 */
#include "engine/Assets/AssetCatalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/Async/Awaiters.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Log/Log.h"

namespace Engine
{
AssetCatalog& AssetCatalog::Global()
{
    static AssetCatalog catalog;
    return catalog;
}

void AssetCatalog::RegisterTemplate(const std::string& key, ObjectTemplate::Builder builder,
                                    std::vector<std::string> labels, std::string guid)
{
    // The template object is made here, once, and captured by the loader, so repeated loads of the
    // key all yield this same object.
    auto made = std::make_shared<ObjectTemplate>(key, std::move(builder));
    Register<ObjectTemplate>(
        key, [made] { return made; }, std::move(labels), std::move(guid));
}

// Registering a key again overwrites the entry in place, so it keeps its position in the list. A
// push_back can move the entries, so a pointer from Find must not be kept across a call to Add.
void AssetCatalog::Add(Entry entry)
{
    for (auto& existing : _entries)
    {
        if (existing.Key == entry.Key)
        {
            existing = std::move(entry);
            return;
        }
    }
    _entries.push_back(std::move(entry));
}

const AssetCatalog::Entry* AssetCatalog::Find(const std::string& keyOrGuid) const
{
    for (const auto& entry : _entries)
    {
        if (entry.Key == keyOrGuid || (!entry.Guid.empty() && entry.Guid == keyOrGuid))
        {
            return &entry;
        }
    }
    return nullptr;
}

std::string AssetCatalog::ReadDataFile(const std::string& fileName) const
{
    const auto path = _dataDirectory / fileName;
    // Binary mode keeps the bytes as they are on disk; text mode would translate line endings on
    // Windows.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw AssetError(fmt::format("The data file {} cannot be read.", path.string()));
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Task<void> AssetCatalog::InitializeAsync() const
{
    return CompletedTask();
}

AssetHandle AssetCatalog::Load(const std::string& keyOrGuid)
{
    const Entry* entry = Find(keyOrGuid);
    if (!entry)
    {
        auto failed = std::make_shared<Detail::AssetOperation>();
        failed->Key = keyOrGuid;
        failed->Status = AssetStatus::Failed;
        failed->Error =
            std::make_exception_ptr(AssetError(fmt::format("No asset is registered under the key '{}'.", keyOrGuid)));
        failed->Done = Task<void>::FromException(failed->Error);
        // The error is logged below, so the state is marked as observed to keep its destructor
        // from reporting the same exception again. The failed operation gets no slot, and a later
        // Load looks the key up afresh.
        failed->Done.State()->Observed = true;
        Log::Error(fmt::format("No asset is registered under the key '{}'.", keyOrGuid));
        return AssetHandle(failed);
    }
    for (auto& slot : _loaded)
    {
        if (slot.Operation->Key == entry->Key)
        {
            // This covers loads still running as well as finished ones. Each Load adds one
            // reference: after two loads of a key, the first Release leaves 1 and the second
            // removes the slot.
            ++slot.References;
            return AssetHandle(slot.Operation);
        }
    }
    auto operation = std::make_shared<Detail::AssetOperation>();
    operation->Key = entry->Key;
    // The slot is in the list before Run starts, so Forget can find it if the load fails.
    _loaded.push_back({operation, 1});
    operation->Done = Run(operation, entry->Load, entry->Type);
    // A failure is logged when it happens; nobody has to await it.
    operation->Done.State()->Observed = true;
    return AssetHandle(operation);
}

// The loader is taken by value and lives in the coroutine frame, because the entry may be replaced
// or cleared during the wait. The shared pointer likewise keeps the operation alive after a
// Release.
Task<void> AssetCatalog::Run(std::shared_ptr<Detail::AssetOperation> operation, Loader load, std::type_index type)
{
    co_await NextFrame();
    try
    {
        auto result = load();
        if (!result)
        {
            throw AssetError(fmt::format("The loader of '{}' gave no asset.", operation->Key));
        }
        operation->Result = std::move(result);
        operation->ResultType = type;
        // Set last, so an operation seen as Succeeded has its result and type in place.
        operation->Status = AssetStatus::Succeeded;
    }
    catch (const std::exception& error)
    {
        operation->Status = AssetStatus::Failed;
        operation->Error = std::current_exception();
        Log::Error(fmt::format("Failed to load the asset '{}': {}", operation->Key, error.what()));
        // Not kept: a later load of the key tries again.
        Forget(operation);
        // Thrown on so that whoever awaits Done gets the error too, not just the log.
        throw;
    }
}

// Compares the operation and not its key: if the key was released and loaded again meanwhile, the
// newer slot stays.
void AssetCatalog::Forget(const std::shared_ptr<Detail::AssetOperation>& operation)
{
    std::erase_if(_loaded, [&](const Slot& slot) { return slot.Operation == operation; });
}

std::vector<ResourceLocation> AssetCatalog::Locations(const std::string& label) const
{
    std::vector<ResourceLocation> locations;
    for (const auto& entry : _entries)
    {
        if (std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end())
        {
            locations.push_back({entry.Key, entry.Type});
        }
    }
    return locations;
}

void AssetCatalog::Release(const std::string& keyOrGuid)
{
    const Entry* entry = Find(keyOrGuid);
    const std::string& key = entry ? entry->Key : keyOrGuid;
    auto it =
        std::find_if(_loaded.begin(), _loaded.end(), [&](const Slot& slot) { return slot.Operation->Key == key; });
    if (it != _loaded.end() && --it->References <= 0)
    {
        _loaded.erase(it);
    }
}

void AssetCatalog::ReleaseAll()
{
    _loaded.clear();
}

int AssetCatalog::PendingCount() const
{
    return static_cast<int>(std::count_if(_loaded.begin(), _loaded.end(),
                                          [](const Slot& slot)
                                          { return slot.Operation->Status == AssetStatus::Loading; }));
}

// Tasks are collected before the first co_await, since loads may add or remove slots during the
// wait and break an iteration over _loaded. The outer loop then picks up loads that were started
// in the meantime.
Task<void> AssetCatalog::WaitForPending()
{
    while (PendingCount() > 0)
    {
        std::vector<Task<void>> pending;
        for (const auto& slot : _loaded)
        {
            if (slot.Operation->Status == AssetStatus::Loading)
            {
                pending.push_back(slot.Operation->Done);
            }
        }
        for (auto& task : pending)
        {
            try
            {
                co_await task;
            }
            catch (const std::exception&)
            {
                // A failed load has been logged; waiting goes on.
            }
        }
    }
}

bool AssetCatalog::IsLoaded(const std::string& keyOrGuid) const
{
    const Entry* entry = Find(keyOrGuid);
    if (!entry)
    {
        return false;
    }
    return std::any_of(_loaded.begin(), _loaded.end(),
                       [&](const Slot& slot) {
                           return slot.Operation->Key == entry->Key && slot.Operation->Status == AssetStatus::Succeeded;
                       });
}

void AssetCatalog::Clear()
{
    _loaded.clear();
    _entries.clear();
}
} // namespace Engine
