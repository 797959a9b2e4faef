#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/Core/Component.h"

namespace Engine
{
// Asks whether a component is a T (a class or an interface) and finds its T part, without a dynamic_cast once
// its class has been met: the first component of each class is cast, and where its T part lies within it (or
// that it has none) is kept by the class's type id, since every object of one class is laid out alike.
template <class T> class ComponentCast
{
public:
    [[nodiscard]] static T* From(Component& component)
    {
        const uint32_t id = component.TypeId();
        std::vector<std::ptrdiff_t>& offsets = Offsets();
        if (id >= offsets.size())
        {
            offsets.resize(id + 1, kUnknown);
        }
        std::ptrdiff_t& offset = offsets[id];
        char* base = reinterpret_cast<char*>(&component);
        if (offset == kUnknown)
        {
            T* match = dynamic_cast<T*>(&component);
            offset = match != nullptr ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(match)) - base : kNone;
            return match;
        }
        return offset == kNone ? nullptr : reinterpret_cast<T*>(base + offset);
    }
    [[nodiscard]] static const T* From(const Component& component) { return From(const_cast<Component&>(component)); }
    [[nodiscard]] static bool Is(const Component& component) { return From(component) != nullptr; }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNone = kUnknown + 1;

    static std::vector<std::ptrdiff_t>& Offsets()
    {
        static std::vector<std::ptrdiff_t> offsets;
        return offsets;
    }
};
} // namespace Engine
