#pragma once

#include <string>

namespace Progress
{
// A running tutorial step, as the tutorial runner reports it to analytics.
class ITutorialStep
{
public:
    virtual ~ITutorialStep() = default;

    [[nodiscard]] virtual const std::string& TutorialId() const = 0;
    // Counted from 1.
    [[nodiscard]] virtual int Number() const = 0;
};
} // namespace Progress
