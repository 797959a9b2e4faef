#pragma once

#include <memory>
#include <vector>

#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "Tutorials/Tutorial/Triggers/ITutorialTrigger.h"

namespace Tutorials::Service::TutorialConditionsExtensions
{
// Every condition passes, asked in list order up to the first that fails; an empty list passes.
[[nodiscard]] inline bool AllMet(const std::vector<std::shared_ptr<Tutorial::ITutorialCondition>>& conditions)
{
    for (const auto& condition : conditions)
    {
        if (!condition->IsPassed())
        {
            return false;
        }
    }
    return true;
}
} // namespace Tutorials::Service::TutorialConditionsExtensions

namespace Tutorials::Service::TutorialTriggerExtension
{
// Disposes every trigger in list order.
inline void Dispose(const std::vector<std::shared_ptr<Tutorial::ITutorialTrigger>>& triggers)
{
    for (const auto& trigger : triggers)
    {
        trigger->Dispose();
    }
}
} // namespace Tutorials::Service::TutorialTriggerExtension
