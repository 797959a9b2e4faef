#pragma once

#include <memory>

#include "Hollin/Ads/Base/IAdHelper.h"

namespace Hollin::Ads
{
// The game's two ad units.
class IAdsService
{
public:
    virtual ~IAdsService() = default;
    [[nodiscard]] virtual std::shared_ptr<IAdHelper> RvHelper() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IAdHelper> InterstitialHelper() const = 0;
};
} // namespace Hollin::Ads
