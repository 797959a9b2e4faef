#pragma once

#include <string>

namespace Meta
{
// One talking step of a tutorial.
class ITutorialStepMeta
{
public:
    virtual ~ITutorialStepMeta() = default;
    [[nodiscard]] virtual int StepNumber() const = 0;
    // Rich text with colour tags; empty when the table gives none.
    [[nodiscard]] virtual const std::string& Message() const = 0;
    [[nodiscard]] virtual const std::string& PopupPositionId() const = 0;
    [[nodiscard]] virtual const std::string& EmotionId() const = 0;
};
} // namespace Meta
