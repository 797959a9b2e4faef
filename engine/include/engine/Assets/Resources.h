#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Assets/IResourceLoader.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Engine
{
// The built-in resources, registered by code under a path ("EventSystem", "PopUpManager", cursor sprites). A load
// goes through the installed override when there is one; the override falls back to LoadBuiltIn for what it does
// not handle. Types are compared exactly.
class Resources
{
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    template <class T> static void Register(const std::string& path, std::function<std::shared_ptr<T>()> make)
    {
        Add(path, typeid(T), [make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
    }
    static void RegisterTemplate(const std::string& path, ObjectTemplate::Builder builder);

    // The resource of type T under the path, or nullptr.
    template <class T> [[nodiscard]] static std::shared_ptr<T> Load(const std::string& path)
    {
        return std::static_pointer_cast<T>(Load(path, typeid(T)));
    }
    [[nodiscard]] static std::shared_ptr<void> Load(const std::string& path, std::type_index type);
    // The normal load, past any override.
    [[nodiscard]] static std::shared_ptr<void> LoadBuiltIn(const std::string& path, std::type_index type);

    // Installs (or, with nullptr, removes) the loading override.
    static void SetOverride(std::shared_ptr<IResourceLoader> loader);
    [[nodiscard]] static const std::shared_ptr<IResourceLoader>& Override();
    // Forgets registrations and the override (tests).
    static void Clear();

private:
    static void Add(const std::string& path, std::type_index type, Factory make);
};
} // namespace Engine
