#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Hollin::Ads
{
// Extra analytics parameters of an ad request; null when there are none.
using AdDataPtr = std::shared_ptr<const nlohmann::ordered_json>;

// What an ad is shown for. It shares the two data maps with whoever asked for the ad, and keeps them alive, since a
// unit labels later callbacks with the payload of its last show.
struct AdPayload
{
    AdPayload() = default;
    AdPayload(std::string adSource, std::string videoType, AdDataPtr quarloAdditionalData,
              AdDataPtr appmetricaAdditionalData)
        : AdSource(std::move(adSource)), VideoType(std::move(videoType)),
          AppmetricaAdditionalData(std::move(appmetricaAdditionalData)),
          QuarloAdditionalData(std::move(quarloAdditionalData))
    {
    }

    std::string AdSource;
    // Also the placement the SDK is given.
    std::string VideoType;
    AdDataPtr AppmetricaAdditionalData;
    AdDataPtr QuarloAdditionalData;
};
} // namespace Hollin::Ads
