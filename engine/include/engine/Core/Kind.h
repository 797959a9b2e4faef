#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{
// The class of an object, for type tests on polymorphic objects: an object's kind is its most derived class.
using Kind = std::type_index;

// The kind of a class.
template <class T> [[nodiscard]] Kind KindOf()
{
    return typeid(T);
}

// The kind of an object: its most derived class, not the static type it is seen through.
template <class T> [[nodiscard]] Kind KindOf(const T& object)
{
    return typeid(object);
}

// Whether an object's class is exactly TKind (a class derived from TKind is another kind).
template <class TKind, class T> [[nodiscard]] bool IsExactly(const T& object)
{
    return KindOf(object) == KindOf<TKind>();
}

namespace Detail
{
// Where the TKind part of an object seen as a T lies, by the object's kind. Every object of one class is laid out
// alike, so each class is cast once and later objects of it are found by the offset kept for it.
template <class TKind, class T> class KindOffsets
{
public:
    static TKind* Find(T* object)
    {
        const std::type_info& kind = typeid(*object);
        for (const auto& [known, offset] : Known())
        {
            if (*known == kind)
            {
                return offset == kNone ? nullptr : reinterpret_cast<TKind*>(Address(object) + offset);
            }
        }
        TKind* match = dynamic_cast<TKind*>(object);
        Known().emplace_back(&kind, match != nullptr ? Address(match) - Address(object) : kNone);
        return match;
    }

private:
    // No class puts a base at this distance from itself.
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();

    template <class U> static char* Address(U* pointer)
    {
        return reinterpret_cast<char*>(const_cast<void*>(static_cast<const void*>(pointer)));
    }
    static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>>& Known()
    {
        static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> known;
        return known;
    }
};
} // namespace Detail

// The TKind part of an object whose class is TKind or derives from it (TKind may be an interface), or nullptr.
template <class TKind, class T> [[nodiscard]] TKind* KindCast(T* object)
{
    static_assert(std::is_polymorphic_v<T>, "a kind is known only through a class with virtual functions");
    return object == nullptr ? nullptr : Detail::KindOffsets<TKind, T>::Find(object);
}
template <class TKind, class T> [[nodiscard]] const TKind* KindCast(const T* object)
{
    return KindCast<TKind>(const_cast<T*>(object));
}

// Whether an object's class is TKind or derives from it.
template <class TKind, class T> [[nodiscard]] bool IsKind(const T& object)
{
    return KindCast<TKind>(&object) != nullptr;
}
} // namespace Engine
