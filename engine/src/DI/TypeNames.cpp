/*
 * Turns C++ type information into readable names and keeps a process-wide registry whose entries
 * can be found by name or by type. Names are demangled and then shortened by text replacement. The
 * registry is a plain list searched from the front, with the name as its unique key.
 */
#include "engine/DI/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>

#include "engine/DI/TypeRegistry.h"

namespace Engine::DI
{
namespace
{
// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
}
} // namespace

std::string TypeNames::Of(const std::type_info& type)
{
    return Of(std::type_index(type));
}

std::string TypeNames::Of(std::type_index type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The library's inline namespace and string spelling carry nothing a reader needs.
    ReplaceAll(name, "std::__cxx11::", "std::");
    // Must follow the replacement above: this pattern matches only once the inline namespace is
    // gone.
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    return name;
}

std::string TypeNames::Unqualified(std::string_view qualifiedName)
{
    // The last "::" outside template arguments ends the qualification.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < qualifiedName.size(); ++i)
    {
        const char c = qualifiedName[i];
        if (c == '<')
        {
            ++depth;
        }
        else if (c == '>')
        {
            --depth;
        }
        else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':')
        {
            // Only separators at depth zero count: "A::Box<B::C>" gives "Box<B::C>", because the
            // inner "::" is seen at depth one.
            start = i + 2;
            ++i;
        }
    }
    return std::string(qualifiedName.substr(start));
}

std::string TypeNames::Composed(std::string_view outer, std::string_view inner)
{
    std::string name(outer);
    name += '<';
    name += inner;
    name += '>';
    return name;
}

TypeRegistry& TypeRegistry::Global()
{
    static TypeRegistry registry;
    return registry;
}

// The result points into the registry; a later Add may overwrite or move the entry.
const TypeRegistry::Entry* TypeRegistry::Find(const std::string& name) const
{
    for (const auto& entry : _entries)
    {
        if (entry.Name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::type_index type) const
{
    for (const auto& entry : _entries)
    {
        if (entry.Type == type)
        {
            return &entry;
        }
    }
    return nullptr;
}

// An entry with a known name is replaced in place and keeps its position. Types may repeat under
// different names, and Find by type then returns the one nearest the front.
void TypeRegistry::Add(Entry entry)
{
    for (auto& existing : _entries)
    {
        if (existing.Name == entry.Name)
        {
            existing = std::move(entry);
            return;
        }
    }
    _entries.push_back(std::move(entry));
}
} // namespace Engine::DI
