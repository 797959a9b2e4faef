#pragma once

#include <string_view>

namespace Progress
{
// Which tutorials the player has completed.
class ITutorialsProgress
{
public:
    virtual ~ITutorialsProgress() = default;

    virtual void CompleteTutorial(std::string_view id) = 0;
    virtual void ResetTutorial(std::string_view id) = 0;
    [[nodiscard]] virtual bool IsCompleted(std::string_view id) const = 0;
};
} // namespace Progress
