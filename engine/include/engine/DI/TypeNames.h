#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine::DI
{
// Readable type names for logs and for the few places that turn a name into a type. Names are the qualified C++
// names ("Hollin::StateMachine::BootstrapState"); standard containers get short composed forms
// ("std::vector<Foo>") instead of their allocator-laden spelling.
class TypeNames
{
public:
    // The readable qualified name of a type given by its type_info.
    [[nodiscard]] static std::string Of(const std::type_info& type);
    [[nodiscard]] static std::string Of(std::type_index type);
    // The class name without its namespaces or enclosing classes ("BootstrapState").
    [[nodiscard]] static std::string Unqualified(std::string_view qualifiedName);
    // "outer<inner>", the composed name of a container of a type.
    [[nodiscard]] static std::string Composed(std::string_view outer, std::string_view inner);
};

namespace Detail
{
template <class T> struct TypeNameOf
{
    static std::string Get() { return TypeNames::Of(typeid(T)); }
};
template <class T> struct TypeNameOf<std::vector<T>>
{
    static std::string Get() { return TypeNames::Composed("std::vector", TypeNameOf<T>::Get()); }
};
template <class T> struct TypeNameOf<std::shared_ptr<T>>
{
    static std::string Get() { return TypeNames::Composed("std::shared_ptr", TypeNameOf<T>::Get()); }
};
template <> struct TypeNameOf<std::string>
{
    static std::string Get() { return "std::string"; }
};
} // namespace Detail

// The readable qualified name of a static type.
template <class T> [[nodiscard]] std::string TypeName()
{
    return Detail::TypeNameOf<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

// The unqualified class name of a static type.
template <class T> [[nodiscard]] std::string ShortTypeName()
{
    return TypeNames::Unqualified(TypeName<T>());
}

// The readable qualified name of an object's run-time type (its most derived class when polymorphic).
template <class T> [[nodiscard]] std::string RuntimeTypeName(const T& object)
{
    return TypeNames::Of(typeid(object));
}
} // namespace Engine::DI
