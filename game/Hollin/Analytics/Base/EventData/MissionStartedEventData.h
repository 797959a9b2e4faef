/*
 * Gives the shared mission fields the event name "mission_started"; constructors, parameters and
 * getters are inherited unchanged.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/MissionEventData.h"

namespace Hollin::Analytics
{
class MissionStartedEventData : public MissionEventData
{
public:
    using MissionEventData::MissionEventData;

    [[nodiscard]] std::string EventName() const override { return "mission_started"; }
};
} // namespace Hollin::Analytics
