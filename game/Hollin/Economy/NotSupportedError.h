#pragma once

#include <stdexcept>
#include <string>

namespace Hollin::Economy
{
// Raised by the product kinds that cannot be cloned with another amount; no caller clones them.
class NotSupportedError : public std::logic_error
{
public:
    explicit NotSupportedError(const std::string& what) : std::logic_error(what) {}
};
} // namespace Hollin::Economy
