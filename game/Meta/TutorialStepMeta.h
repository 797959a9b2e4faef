/*
 * Carries one tutorial step as plain values behind the read-only ITutorialStepMeta interface.
 * TutorialsMeta builds steps from table rows and falls back to CreateDefault for a missing one.
 * The position and emotion are kept as given, with no check against the known ids.
 */
#pragma once

#include <string>
#include <utility>

#include "Meta/ITutorialStepMeta.h"

namespace Meta
{
class TutorialStepMeta final : public ITutorialStepMeta
{
public:
    TutorialStepMeta(int stepNumber, std::string message, std::string popupPositionId, std::string emotionId)
        : _stepNumber(stepNumber), _message(std::move(message)), _popupPositionId(std::move(popupPositionId)),
          _emotionId(std::move(emotionId))
    {
    }

    // The visible placeholder of a step the table lacks.
    [[nodiscard]] static TutorialStepMeta CreateDefault(int stepNumber)
    {
        // "Bot" and "talking" repeat TutorialPopupPositionId::Bot and
        // TutorialPopupEmotionId::Talking, so a change of either constant has to be made here too.
        return {stepNumber, "<Message Missing>", "Bot", "talking"};
    }

    [[nodiscard]] int StepNumber() const override { return _stepNumber; }
    // The text getters return references into this object, so a later setter call changes what a
    // held reference shows.
    [[nodiscard]] const std::string& Message() const override { return _message; }
    [[nodiscard]] const std::string& PopupPositionId() const override { return _popupPositionId; }
    [[nodiscard]] const std::string& EmotionId() const override { return _emotionId; }

    void SetStepNumber(int value) { _stepNumber = value; }
    void SetMessage(std::string value) { _message = std::move(value); }
    void SetPopupPositionId(std::string value) { _popupPositionId = std::move(value); }
    void SetEmotionId(std::string value) { _emotionId = std::move(value); }

private:
    int _stepNumber = 0;
    std::string _message;
    std::string _popupPositionId;
    std::string _emotionId;
};
} // namespace Meta
