#pragma once

#include <stdexcept>
#include <string>

namespace Progress
{
// A saved record that should exist does not (a unit or talent id without a record).
class InvalidDataError : public std::runtime_error
{
public:
    explicit InvalidDataError(const std::string& what) : std::runtime_error(what) {}
};
} // namespace Progress
