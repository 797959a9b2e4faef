#pragma once

#include <string>
#include <utility>

#include "Meta/ITutorialStepMeta.h"

namespace Meta
{
// A step value whose message and position a tutorial may change (filled placeholders).
class RuntimeTutorialStepMeta final : public ITutorialStepMeta
{
public:
    RuntimeTutorialStepMeta(int stepNumber, std::string message, std::string popupPositionId, std::string emotionId)
        : _stepNumber(stepNumber), _emotionId(std::move(emotionId)), _message(std::move(message)),
          _popupPositionId(std::move(popupPositionId))
    {
    }
    explicit RuntimeTutorialStepMeta(const ITutorialStepMeta& other)
        : RuntimeTutorialStepMeta(other.StepNumber(), other.Message(), other.PopupPositionId(), other.EmotionId())
    {
    }

    [[nodiscard]] int StepNumber() const override { return _stepNumber; }
    [[nodiscard]] const std::string& Message() const override { return _message; }
    [[nodiscard]] const std::string& PopupPositionId() const override { return _popupPositionId; }
    [[nodiscard]] const std::string& EmotionId() const override { return _emotionId; }

    void SetMessage(std::string value) { _message = std::move(value); }
    void SetPopupPositionId(std::string value) { _popupPositionId = std::move(value); }

private:
    int _stepNumber;
    std::string _emotionId;
    std::string _message;
    std::string _popupPositionId;
};
} // namespace Meta
