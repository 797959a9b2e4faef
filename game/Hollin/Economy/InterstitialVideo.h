/*
 * An ad product that adds only a fixed id and name to AbstractAdProduct.
 */
#pragma once

#include <string>

#include "Hollin/Economy/AbstractAdProduct.h"

namespace Hollin::Economy
{
// Paid by watching an interstitial video.
class InterstitialVideo final : public AbstractAdProduct
{
public:
    // A JSON argument that is left out becomes a null JSON value, not an empty object.
    InterstitialVideo(std::string source, std::string videoType, nlohmann::ordered_json quarloAdditionalData = {},
                      nlohmann::ordered_json appmetricaAdditionalData = {})
        : AbstractAdProduct(std::move(source), std::move(videoType), std::move(quarloAdditionalData),
                            std::move(appmetricaAdditionalData))
    {
    }

    // The same for every source and video type, so the id alone cannot tell two placements apart.
    [[nodiscard]] std::string Id() const override { return "Interstitial"; }
    [[nodiscard]] std::string Name() const override { return "Interstitial"; }
};
} // namespace Hollin::Economy
