/*
 * Describes a rewarded video as a price, with the ad details kept in the base class. Being an
 * AbstractAdProduct, it is spent by ProductsService before the products that don't wait for the
 * player.
 */
#pragma once

#include <string>

#include "Hollin/Economy/AbstractAdProduct.h"

namespace Hollin::Economy
{
// Paid by watching a rewarded video.
class RewardedVideo final : public AbstractAdProduct
{
public:
    // An extra data argument that is left out becomes a null JSON value, not an empty object.
    RewardedVideo(std::string source, std::string videoType, nlohmann::ordered_json quarloAdditionalData = {},
                  nlohmann::ordered_json appmetricaAdditionalData = {})
        : AbstractAdProduct(std::move(source), std::move(videoType), std::move(quarloAdditionalData),
                            std::move(appmetricaAdditionalData))
    {
    }

    [[nodiscard]] std::string Id() const override { return "Rv"; }
    [[nodiscard]] std::string Name() const override { return "Rewarded"; }
};
} // namespace Hollin::Economy
