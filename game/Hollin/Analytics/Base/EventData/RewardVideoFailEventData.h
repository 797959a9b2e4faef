/*
 * Adds a failure reason to a rewarded-video event, both as a parameter and through a getter. The
 * action text is still left to derived types.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/RewardVideoEventData.h"

namespace Hollin::Analytics
{
// A failed load or show; the reason joins the parameters.
class RewardVideoFailEventData : public RewardVideoEventData
{
public:
    // The reason comes first, ahead of the arguments passed on to the base type.
    RewardVideoFailEventData(std::string failReason, std::string network, std::string placement, int level,
                             AnalyticsDataPtr additionalData = nullptr)
        : RewardVideoEventData(std::move(network), std::move(placement), level, std::move(additionalData)),
          _failReason(std::move(failReason))
    {
    }

    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Starts from the base parameters and adds to them; a "reason" key already there would be
        // overwritten.
        auto parameters = RewardVideoEventData::ToDictionary();
        (*parameters)["reason"] = _failReason;
        return parameters;
    }

    [[nodiscard]] const std::string& FailReason() const { return _failReason; }

private:
    std::string _failReason;
};
} // namespace Hollin::Analytics
