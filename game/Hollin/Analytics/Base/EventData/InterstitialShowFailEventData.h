/*
 * Names a failed interstitial show as "ShowFail"; the constructors, and with them the failure
 * details, come from the base type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialFailEventData.h"

namespace Hollin::Analytics
{
class InterstitialShowFailEventData : public InterstitialFailEventData
{
public:
    using InterstitialFailEventData::InterstitialFailEventData;

    [[nodiscard]] std::string ActionType() const override { return "ShowFail"; }
};
} // namespace Hollin::Analytics
