/*
 * Read-only view; implementations must keep the string behind Id() alive.
 */
#pragma once

#include <string>

namespace Progress
{
class ILevelStats
{
public:
    virtual ~ILevelStats() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual int Attempts() const = 0;
};
} // namespace Progress
