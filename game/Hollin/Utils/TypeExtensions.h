#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Hollin/Utils/ConstField.h"
#include "engine/DI/TypeRegistry.h"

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

    // The type registered under that full name in the closed type registry, or none. Only types that code
    // registered can be named, so text never reaches an arbitrary type.
    [[nodiscard]] static std::optional<std::type_index> ToType(const std::string& typeName)
    {
        const Engine::DI::TypeRegistry::Entry* entry = Engine::DI::TypeRegistry::Global().Find(typeName);
        if (entry == nullptr)
        {
            return std::nullopt;
        }
        return entry->Type;
    }
};
} // namespace Hollin::Utils
