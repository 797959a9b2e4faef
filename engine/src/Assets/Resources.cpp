/*
 * Finds resources by path and type, either in a table of built-in factories or, while an override
 * is set, in that loader alone: its answer is final even when it is null. Built-in resources are
 * made on first use and kept in the table. Table and override are function-local statics shared by
 * the whole program, and Clear empties both.
 */
#include "engine/Assets/Resources.h"

#include <vector>

namespace Engine
{
namespace
{
struct BuiltIn
{
    std::string Path;
    std::type_index Type;
    Resources::Factory Make;
    std::shared_ptr<void> Made;
};

std::vector<BuiltIn>& Registry()
{
    static std::vector<BuiltIn> registry;
    return registry;
}

std::shared_ptr<IResourceLoader>& OverrideSlot()
{
    static std::shared_ptr<IResourceLoader> loader;
    return loader;
}
} // namespace

void Resources::Add(const std::string& path, std::type_index type, Factory make)
{
    for (auto& entry : Registry())
    {
        // Path and type together identify an entry, so one path can serve several types. Adding
        // the pair again drops the cached object: the next load makes a new one, while existing
        // holders keep theirs.
        if (entry.Path == path && entry.Type == type)
        {
            entry.Make = std::move(make);
            entry.Made.reset();
            return;
        }
    }
    Registry().push_back({path, type, std::move(make), nullptr});
}

void Resources::RegisterTemplate(const std::string& path, ObjectTemplate::Builder builder)
{
    auto made = std::make_shared<ObjectTemplate>(path, std::move(builder));
    Register<ObjectTemplate>(path, [made] { return made; });
}

std::shared_ptr<void> Resources::Load(const std::string& path, std::type_index type)
{
    if (auto& loader = OverrideSlot())
    {
        return loader->Load(path, type);
    }
    return LoadBuiltIn(path, type);
}

std::shared_ptr<void> Resources::LoadBuiltIn(const std::string& path, std::type_index type)
{
    for (auto& entry : Registry())
    {
        if (entry.Path == path && entry.Type == type)
        {
            // A resource is made once and shared, as loaded resources are.
            if (!entry.Made && entry.Make)
            {
                // A null result does not count as made, so the factory is called again on the next
                // load.
                entry.Made = entry.Make();
            }
            return entry.Made;
        }
    }
    return nullptr;
}

void Resources::SetOverride(std::shared_ptr<IResourceLoader> loader)
{
    OverrideSlot() = std::move(loader);
}

const std::shared_ptr<IResourceLoader>& Resources::Override()
{
    return OverrideSlot();
}

void Resources::Clear()
{
    Registry().clear();
    OverrideSlot().reset();
}
} // namespace Engine
