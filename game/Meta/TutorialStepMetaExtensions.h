#pragma once

#include <string>
#include <vector>

#include "Meta/RuntimeTutorialStepMeta.h"

namespace Meta
{
class TutorialStepMetaExtensions
{
public:
    // A copy of the step with {0}, {1}, ... in its message replaced by the arguments ("{{" and "}}" are braces).
    // A malformed placeholder or a missing argument throws std::invalid_argument.
    [[nodiscard]] static RuntimeTutorialStepMeta FormatMessage(const ITutorialStepMeta& step,
                                                               const std::vector<std::string>& args);
};
} // namespace Meta
