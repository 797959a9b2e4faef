#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/NotSupportedError.h"

namespace Hollin::Economy
{
// A price paid by watching a video. The four fields go to the ad service when the video is shown; the two
// data maps hold any values, so they are JSON objects (an absent map becomes an empty object).
class AbstractAdProduct : public IEconomyProduct
{
public:
    AbstractAdProduct(std::string source, std::string videoType, nlohmann::ordered_json quarloAdditionalData,
                      nlohmann::ordered_json appmetricaAdditionalData)
        : Source(std::move(source)), VideoType(std::move(videoType)),
          QuarloAdditionalData(Normalise(std::move(quarloAdditionalData))),
          AppmetricaAdditionalData(Normalise(std::move(appmetricaAdditionalData)))
    {
    }

    [[nodiscard]] int Amount() const override { return 1; }
    [[nodiscard]] ProductPtr CloneWithNewAmount(int /*newAmount*/) const override
    {
        throw NotSupportedError("Ad products cannot be cloned");
    }

    std::string Source;
    std::string VideoType;
    nlohmann::ordered_json QuarloAdditionalData;
    nlohmann::ordered_json AppmetricaAdditionalData;

private:
    [[nodiscard]] static nlohmann::ordered_json Normalise(nlohmann::ordered_json data)
    {
        return data.is_object() ? std::move(data) : nlohmann::ordered_json::object();
    }
};
} // namespace Hollin::Economy
