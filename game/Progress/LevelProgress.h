/*
 * Pairs a level number with a completed flag fixed at construction: built from a CompletedLevel
 * record it is completed, built from a bare number it is not.
 */
#pragma once

#include "Progress/CompletedLevel.h"
#include "Progress/ILevelProgress.h"

namespace Progress
{
// A level number and whether it was completed.
class LevelProgress final : public ILevelProgress
{
public:
    explicit LevelProgress(const CompletedLevel& completed) : _number(completed.Number()), _isCompleted(true) {}
    explicit LevelProgress(int number) : _number(number) {}

    [[nodiscard]] int Number() const override { return _number; }
    [[nodiscard]] bool IsCompleted() const override { return _isCompleted; }

private:
    int _number;
    bool _isCompleted = false;
};
} // namespace Progress
