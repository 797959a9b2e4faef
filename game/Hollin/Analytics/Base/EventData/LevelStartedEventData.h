/*
 * Gives the shared level fields the event name "level_start"; constructor and parameters are
 * inherited unchanged.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/LevelEventData.h"

namespace Hollin::Analytics
{
class LevelStartedEventData : public LevelEventData
{
public:
    using LevelEventData::LevelEventData;

    [[nodiscard]] std::string EventName() const override { return "level_start"; }
};
} // namespace Hollin::Analytics
