#pragma once

namespace Hollin::Ads
{
// Marks what runs beside the ads from the end of the boot.
class IAdsAddon
{
public:
    virtual ~IAdsAddon() = default;
};
} // namespace Hollin::Ads
