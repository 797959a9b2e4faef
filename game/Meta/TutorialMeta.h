#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Meta/TutorialStepMeta.h"

namespace Meta
{
// The step texts of one tutorial.
class TutorialMeta
{
public:
    explicit TutorialMeta(std::string tutorialId) : TutorialId(std::move(tutorialId)) {}

    [[nodiscard]] const std::vector<TutorialStepMeta>& Steps() const { return _steps; }
    void AddStep(TutorialStepMeta step) { _steps.push_back(std::move(step)); }
    // The first step with that number, or nullptr.
    [[nodiscard]] const TutorialStepMeta* GetStep(int stepNumber) const
    {
        for (const auto& step : _steps)
        {
            if (step.StepNumber() == stepNumber)
            {
                return &step;
            }
        }
        return nullptr;
    }

    std::string TutorialId;

private:
    std::vector<TutorialStepMeta> _steps;
};
} // namespace Meta
