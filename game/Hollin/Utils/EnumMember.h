#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Hollin::Utils
{
// One declared member of an enumeration: its name and value, as listed in declaration order.
//
// C++ has no enum reflection, so every enumeration that EnumHelper or ParseHelper::ParseEnum reads lists its
// members once, right after its definition and in the same namespace (or, for an enum nested in a class,
// with HOLLIN_NESTED_ENUM_MEMBERS inside the class):
//
//     enum class CellFlags { None = 0, Unlocked = 1, MainGear = 2 };
//     HOLLIN_ENUM_MEMBERS(CellFlags, None, Unlocked, MainGear)
//
// List every member, aliases included, in declaration order; only names go in the list, never "= value".
template <class T> struct EnumMember
{
    std::string_view Name;
    T Value{};
};

namespace Detail
{
template <class T, std::size_t N>
constexpr std::array<EnumMember<T>, N> MakeEnumMembers(std::string_view names, const T (&values)[N])
{
    std::array<EnumMember<T>, N> members{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i)
    {
        std::size_t end = names.find(',', start);
        if (end == std::string_view::npos)
        {
            end = names.size();
        }
        std::string_view name = names.substr(start, end - start);
        while (!name.empty() && name.front() == ' ')
        {
            name.remove_prefix(1);
        }
        while (!name.empty() && name.back() == ' ')
        {
            name.remove_suffix(1);
        }
        members[i] = {name, values[i]};
        start = end + 1;
    }
    return members;
}
} // namespace Detail

// An enumeration whose members were listed with HOLLIN_ENUM_MEMBERS.
template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value)
{
    DescribeEnum(value);
};

// The members of T in declaration order.
template <DescribedEnum T> inline constexpr auto kEnumMembers = DescribeEnum(T{});
} // namespace Hollin::Utils

#define HOLLIN_ENUM_MEMBERS(Type, ...)                                                                                 \
    [[nodiscard]] constexpr auto DescribeEnum(Type)                                                                    \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        return ::Hollin::Utils::Detail::MakeEnumMembers<Type>(#__VA_ARGS__, {__VA_ARGS__});                            \
    }

#define HOLLIN_NESTED_ENUM_MEMBERS(Type, ...)                                                                          \
    [[nodiscard]] friend constexpr auto DescribeEnum(Type)                                                             \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        return ::Hollin::Utils::Detail::MakeEnumMembers<Type>(#__VA_ARGS__, {__VA_ARGS__});                            \
    }
