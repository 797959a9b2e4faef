#pragma once

#include <string>

#include "Hollin/Analytics/EventSenders/UI/AnalyticsLocation.h"
#include "Hollin/Analytics/EventSenders/UI/InGameButtonClickEvent.h"

namespace Hollin::Analytics
{
// The click report of the button that leaves a lost level for the menu: it is pressed on the lose screen.
class ExitToMenuClickEvent : public InGameButtonClickEvent
{
public:
    [[nodiscard]] std::string GetLocation() const override { return AnalyticsLocation::GameOverLose; }
};
} // namespace Hollin::Analytics
