#pragma once

#include <string>

namespace Meta
{
class ILevelBaseSettings
{
public:
    virtual ~ILevelBaseSettings() = default;
    // Counted from 1.
    [[nodiscard]] virtual int Number() const = 0;
    // A stable identity of the level row for the designers; nothing in play reads it.
    [[nodiscard]] virtual const std::string& DevId() const = 0;
    // The in-level "money" at the start, before the "start-money" talent is added.
    [[nodiscard]] virtual int StartMoney() const = 0;
};
} // namespace Meta
