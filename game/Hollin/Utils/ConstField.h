#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Hollin::Utils
{
// One string constant of an identifier class: the constant's name and its identifier.
//
// Identifier classes (currency, talent, reward, skin and sound ids) are never instantiated and list their
// constants once, in declaration order, so that TypeExtensions::GetConstValues can offer them to the importers:
//
//     struct CurrencyIds
//     {
//         static constexpr std::string_view Soft = "soft";
//         static constexpr std::string_view Hard = "hard";
//         HOLLIN_CONSTANTS(CurrencyIds, Soft, Hard)
//     };
//
// The macro goes after the constants and deletes the constructor, which is what makes the class "static".
struct ConstField
{
    std::string_view Name;
    std::string_view Value;
};

namespace Detail
{
template <std::size_t N>
constexpr std::array<ConstField, N> MakeConstFields(std::string_view names, const std::string_view (&values)[N])
{
    std::array<ConstField, N> fields{};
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
        fields[i] = {name, values[i]};
        start = end + 1;
    }
    return fields;
}
} // namespace Detail

// A class whose constants were listed with HOLLIN_CONSTANTS.
template <class T>
concept ConstantsClass = requires
{
    T::DescribeConstants();
};
} // namespace Hollin::Utils

#define HOLLIN_CONSTANTS(Type, ...)                                                                                    \
    Type() = delete;                                                                                                   \
    [[nodiscard]] static constexpr auto DescribeConstants()                                                            \
    {                                                                                                                  \
        return ::Hollin::Utils::Detail::MakeConstFields(#__VA_ARGS__, {__VA_ARGS__});                                  \
    }
