#pragma once

#include <string>

namespace Hollin::Analytics
{
// The device's unique identifier as the analytics know it: a GUID made on first use and kept in
// <data folder>/analytics/device_id.
class DeviceIdentifier
{
public:
    [[nodiscard]] static std::string Get();
};
} // namespace Hollin::Analytics
