/*
 * Gives the shared mission fields the event name "mission_abandoned"; constructors, parameters and
 * getters are inherited unchanged.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/MissionEventData.h"

namespace Hollin::Analytics
{
class MissionAbandonedEventData : public MissionEventData
{
public:
    using MissionEventData::MissionEventData;

    [[nodiscard]] std::string EventName() const override { return "mission_abandoned"; }
};
} // namespace Hollin::Analytics
