/*
 * Checks lookups over the string constants of a class and the registry that maps names to types.
 * C++ cannot list static members by itself, so CurrencyIds names its constants in a macro, and the
 * lookups turn that list into values, pairs or a single name. Two constants share the value "hard"
 * to show how a tie is settled.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/TypeExtensions.h"

using namespace Hollin::Utils;

namespace
{
struct CurrencyIds
{
    static constexpr std::string_view Soft = "soft";
    static constexpr std::string_view Hard = "hard";
    static constexpr std::string_view Premium = "hard";
    HOLLIN_CONSTANTS(CurrencyIds, Soft, Hard, Premium)
};

// Has a constant but no macro list, so the concept must reject it.
struct NotAnIdentifierClass
{
    static constexpr std::string_view Soft = "soft";
};

static_assert(ConstantsClass<CurrencyIds>);
static_assert(!ConstantsClass<NotAnIdentifierClass>);
static_assert(!std::is_default_constructible_v<CurrencyIds>);
static_assert(CurrencyIds::DescribeConstants()[1].Name == "Hard", "usable at compile time");
} // namespace

TEST(TypeExtensionsTests, ConstantsComeInDeclarationOrder)
{
    EXPECT_EQ(TypeExtensions::GetConstValues<CurrencyIds>(), (std::vector<std::string>{"soft", "hard", "hard"}));
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(TypeExtensions::GetConstFields<CurrencyIds>(),
              (std::vector<Pair>{{"Soft", "soft"}, {"Hard", "hard"}, {"Premium", "hard"}}));
}

TEST(TypeExtensionsTests, FieldNameByValueTakesTheLastMatch)
{
    // Hard and Premium both match, and the later one wins.
    EXPECT_EQ(TypeExtensions::GetFieldNameByValue<CurrencyIds>("hard"), "Premium");
    EXPECT_EQ(TypeExtensions::GetFieldNameByValue<CurrencyIds>("soft"), "Soft");
    // Values are compared, not names, and with regard to case, so the field's own name finds
    // nothing.
    EXPECT_EQ(TypeExtensions::GetFieldNameByValue<CurrencyIds>("Soft"), "undefined");
    EXPECT_EQ(TypeExtensions::GetFieldNameByValue<CurrencyIds>(""), "undefined");
}

TEST(TypeExtensionsTests, ToTypeKnowsOnlyRegisteredNames)
{
    // Registration has to come before the lookup, since an unregistered name, even that of a real
    // type such as std::string, gives an empty result.
    Engine::DI::TypeRegistry::Global().Register<CurrencyIds>("Tests::CurrencyIds");
    auto type = TypeExtensions::ToType("Tests::CurrencyIds");
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(*type, std::type_index(typeid(CurrencyIds)));
    EXPECT_FALSE(TypeExtensions::ToType("std::string").has_value());
    EXPECT_FALSE(TypeExtensions::ToType("").has_value());
}
