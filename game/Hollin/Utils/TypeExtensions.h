#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Hollin/Utils/ConstField.h"

namespace Hollin::Utils
{
// The constants of identifier classes (see ConstField for how a class lists them).
class TypeExtensions
{
public:
    // Name to value, in declaration order.
    template <class T> [[nodiscard]] static std::vector<std::pair<std::string, std::string>> GetConstFields()
    {
        static_assert(ConstantsClass<T>, "Class is not static");
        std::vector<std::pair<std::string, std::string>> fields;
        for (const ConstField& field : T::DescribeConstants())
        {
            fields.emplace_back(field.Name, field.Value);
        }
        return fields;
    }

    // The valid identifiers of the class, in declaration order.
    template <class T> [[nodiscard]] static std::vector<std::string> GetConstValues()
    {
        static_assert(ConstantsClass<T>, "Class is not static");
        std::vector<std::string> values;
        for (const ConstField& field : T::DescribeConstants())
        {
            values.emplace_back(field.Value);
        }
        return values;
    }

    // The name of the constant holding value (exact text); the last one when several do, else "undefined".
    template <class T> [[nodiscard]] static std::string GetFieldNameByValue(std::string_view value)
    {
        static_assert(ConstantsClass<T>, "Class is not static");
        std::string name = "undefined";
        for (const ConstField& field : T::DescribeConstants())
        {
            if (field.Value == value)
            {
                name = field.Name;
            }
        }
        return name;
    }
};
} // namespace Hollin::Utils
