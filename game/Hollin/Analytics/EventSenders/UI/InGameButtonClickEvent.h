#pragma once

#include "Hollin/Analytics/EventSenders/UI/ButtonClickEvent.h"

namespace Hollin::Analytics
{
// The click report of a button inside a level.
class InGameButtonClickEvent : public ButtonClickEvent
{
};
} // namespace Hollin::Analytics
