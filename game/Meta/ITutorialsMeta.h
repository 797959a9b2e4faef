#pragma once

#include <string_view>

#include "Meta/TutorialStepMeta.h"

namespace Meta
{
class ITutorialsMeta
{
public:
    virtual ~ITutorialsMeta() = default;
    // A missing step is logged and answered with the placeholder; a missing tutorial throws std::out_of_range.
    [[nodiscard]] virtual TutorialStepMeta GetStepMeta(std::string_view tutorialId, int stepNumber) const = 0;
};
} // namespace Meta
