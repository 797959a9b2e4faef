#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/DI/TypeNames.h"

namespace Engine::DI
{
class Container;

// The closed list of types that text may name. Only types registered here by code can be reached from a name;
// there is no general lookup, so no outside text (a save file, a table) can pick an arbitrary type.
class TypeRegistry
{
public:
    struct Entry
    {
        std::string Name;
        std::type_index Type;
        // Creates a new object of the type through a container, type-erased; empty when registered without one.
        std::function<std::shared_ptr<void>(Container&)> Create;
    };

    // The process-wide list.
    [[nodiscard]] static TypeRegistry& Global();

    // Adds T under its qualified name (or the name given); a second registration of a name replaces the first.
    template <class T> void Register(std::string name = TypeName<T>())
    {
        Add(Entry{std::move(name), typeid(T), nullptr});
    }
    // As Register, with a creator.
    template <class T>
    void RegisterWithCreator(std::function<std::shared_ptr<T>(Container&)> create, std::string name = TypeName<T>())
    {
        Add(Entry{std::move(name), typeid(T),
                  [create = std::move(create)](Container& container) -> std::shared_ptr<void>
                  { return create(container); }});
    }

    // The entry of a name, or nullptr when the name is not on the list.
    [[nodiscard]] const Entry* Find(const std::string& name) const;
    // The entry of a type, or nullptr.
    [[nodiscard]] const Entry* Find(std::type_index type) const;
    [[nodiscard]] bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    void Clear() { _entries.clear(); }

private:
    void Add(Entry entry);
    std::vector<Entry> _entries;
};
} // namespace Engine::DI
