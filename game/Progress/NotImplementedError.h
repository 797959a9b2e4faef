#pragma once

#include <stdexcept>
#include <string>

namespace Progress
{
// An operation a manager never offers (spending a unit upgrade or a talent upgrade).
class NotImplementedError : public std::logic_error
{
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};
} // namespace Progress
