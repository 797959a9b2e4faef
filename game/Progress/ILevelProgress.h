/*
 * Read-only view of one level's progress, deletable through this interface.
 */
#pragma once

namespace Progress
{
class ILevelProgress
{
public:
    virtual ~ILevelProgress() = default;
    [[nodiscard]] virtual int Number() const = 0;
    [[nodiscard]] virtual bool IsCompleted() const = 0;
};
} // namespace Progress
