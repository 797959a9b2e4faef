/*
 * Carries the id and number of a tutorial as the argument of the service's started and completed
 * events.
 */
#pragma once

#include <string>
#include <utility>

#include "Tutorials/Service/ITutorialInfo.h"

namespace Tutorials::Service
{
class TutorialInfo final : public ITutorialInfo
{
public:
    TutorialInfo(std::string tutorialId, int number) : _tutorialId(std::move(tutorialId)), _number(number) {}

    [[nodiscard]] const std::string& TutorialId() const override { return _tutorialId; }
    [[nodiscard]] int Number() const override { return _number; }

private:
    // Owned here, so the object does not depend on the caller's string.
    std::string _tutorialId;
    int _number;
};
} // namespace Tutorials::Service
