/*
 * Names a failed interstitial load as "LoadFail"; the constructors, and with them the failure
 * details, come from the base type.
 */
#pragma once

#include <string>

#include "Hollin/Analytics/Base/EventData/InterstitialFailEventData.h"

namespace Hollin::Analytics
{
class InterstitialLoadFailEventData : public InterstitialFailEventData
{
public:
    using InterstitialFailEventData::InterstitialFailEventData;

    [[nodiscard]] std::string ActionType() const override { return "LoadFail"; }
};
} // namespace Hollin::Analytics
