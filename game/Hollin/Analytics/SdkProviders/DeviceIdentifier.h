#pragma once

#include <string>
#include <string_view>

namespace Hollin::Analytics
{
// The device's unique identifier as the analytics know it: a GUID made on first use and kept in
// <data folder>/analytics/device_id. A stored id that is not a well-formed GUID is replaced by a new one.
class DeviceIdentifier
{
public:
    [[nodiscard]] static std::string Get();
    [[nodiscard]] static bool IsWellFormed(std::string_view id);
};
} // namespace Hollin::Analytics
