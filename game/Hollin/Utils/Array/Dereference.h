#pragma once

#include <memory>
#include <type_traits>

namespace Hollin::Utils::Detail
{
// Collections hold rows by value or by pointer (raw, shared, weak-resolved); the helpers read both alike.
template <class T> struct IsPointerLike : std::false_type
{
};
template <class T> struct IsPointerLike<T*> : std::true_type
{
};
template <class T> struct IsPointerLike<std::shared_ptr<T>> : std::true_type
{
};
template <class T, class D> struct IsPointerLike<std::unique_ptr<T, D>> : std::true_type
{
};

template <class T> decltype(auto) Deref(T& value)
{
    if constexpr (IsPointerLike<std::remove_cv_t<T>>::value)
    {
        return *value;
    }
    else
    {
        return (value);
    }
}

// The identity of an element: the pointee for pointers, the element itself otherwise.
template <class T> const void* Identity(const T& value)
{
    if constexpr (IsPointerLike<std::remove_cv_t<T>>::value)
    {
        return static_cast<const void*>(std::to_address(value));
    }
    else
    {
        return static_cast<const void*>(std::addressof(value));
    }
}
} // namespace Hollin::Utils::Detail
