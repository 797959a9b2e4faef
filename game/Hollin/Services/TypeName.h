#pragma once

#include <string>
#include <typeinfo>

namespace Hollin::Services
{
// The readable qualified name of a type ("Hollin::StateMachine::BootstrapState"), as the log messages name types.
[[nodiscard]] std::string DemangledName(const std::type_info& type);

template <class T> [[nodiscard]] const std::string& TypeName()
{
    static const std::string name = DemangledName(typeid(T));
    return name;
}
} // namespace Hollin::Services
