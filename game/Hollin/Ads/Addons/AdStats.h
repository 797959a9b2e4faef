#pragma once

#include "Hollin/Ads/Addons/IAdsAddon.h"

namespace Hollin::Ads
{
// A place for ad statistics; it keeps none yet and nothing creates it.
class AdStats final : public IAdsAddon
{
};
} // namespace Hollin::Ads
