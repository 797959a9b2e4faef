/*
 * Turns a type's mangled name into readable text through the C++ ABI demangler, and falls back to
 * the raw name when that fails.
 */
#include "Hollin/Services/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Hollin::Services
{
std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
} // namespace Hollin::Services
