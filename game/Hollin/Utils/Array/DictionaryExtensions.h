#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Hollin::Utils
{
// The string-to-object dictionary of transaction and analytics extra data: an insertion-ordered JSON object,
// whose values may be nested dictionaries.
using ObjectDictionary = nlohmann::ordered_json;

// Filling and merging of dictionaries. Works on ObjectDictionary and on std-like maps (find, emplace,
// iteration over key/value pairs). A "missing" dictionary is a null pointer, as callers pass them around shared.
class DictionaryExtensions
{
public:
    // Calls action with each element in order; an exception from the action reaches the caller.
    template <class Range, class Action> static void ForEach(Range&& source, Action&& action)
    {
        for (auto&& element : source)
        {
            action(element);
        }
    }

    // Adds every pair in order; a key dic already holds throws std::invalid_argument and keeps the pairs
    // added before it.
    template <class Map> static void AddRange(Map& dic, const Map* dicToAdd)
    {
        if (dicToAdd == nullptr)
        {
            return;
        }
        ForEachPair(*dicToAdd,
                    [&](const auto& key, const auto& value)
                    {
                        if (Contains(dic, key))
                        {
                            throw std::invalid_argument(
                                fmt::format("An item with the same key has already been added. Key: {}", key));
                        }
                        Insert(dic, key, value);
                    });
    }

    // Adds only the pairs whose key dic lacks.
    template <class Map> static void AddRangeNewOnly(Map& dic, const Map* dicToAdd)
    {
        if (dicToAdd == nullptr)
        {
            return;
        }
        ForEachPair(*dicToAdd,
                    [&](const auto& key, const auto& value)
                    {
                        if (!Contains(dic, key))
                        {
                            Insert(dic, key, value);
                        }
                    });
    }

    // No source: other itself; no other: source itself (shared, not copied); else a new dictionary of both,
    // source's value winning on a shared key.
    template <class Map>
    [[nodiscard]] static std::shared_ptr<Map> MergeWith(const std::shared_ptr<Map>& source,
                                                        const std::shared_ptr<Map>& other)
    {
        if (source == nullptr)
        {
            return other;
        }
        if (other == nullptr)
        {
            return source;
        }
        auto merged = std::make_shared<Map>(*source);
        AddRangeNewOnly(*merged, other.get());
        return merged;
    }

    // The nested dictionary under key, created empty when the key is missing; null when the key holds a value
    // of another kind (which is left alone).
    static ObjectDictionary* GetOrAddDictByKey(ObjectDictionary& dict, const std::string& key)
    {
        if (dict.is_null())
        {
            dict = ObjectDictionary::object();
        }
        auto it = dict.find(key);
        if (it == dict.end())
        {
            return &(dict[key] = ObjectDictionary::object());
        }
        return it->is_object() ? &*it : nullptr;
    }

private:
    template <class Map, class Key> static bool Contains(const Map& map, const Key& key)
    {
        return map.find(key) != map.end();
    }

    template <class Map, class Key, class Value> static void Insert(Map& map, const Key& key, const Value& value)
    {
        if constexpr (std::is_same_v<Map, ObjectDictionary>)
        {
            if (map.is_null())
            {
                map = ObjectDictionary::object();
            }
            map[key] = value;
        }
        else
        {
            map.emplace(key, value);
        }
    }

    template <class Map, class F> static void ForEachPair(const Map& map, F&& f)
    {
        if constexpr (std::is_same_v<Map, ObjectDictionary>)
        {
            for (const auto& [key, value] : map.items())
            {
                f(key, value);
            }
        }
        else
        {
            for (const auto& [key, value] : map)
            {
                f(key, value);
            }
        }
    }
};
} // namespace Hollin::Utils
