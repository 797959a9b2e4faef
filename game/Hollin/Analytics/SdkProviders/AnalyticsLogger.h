#pragma once

#include <string>

namespace Hollin::Analytics
{
// The sink of the providers' verbose lines; they are dropped.
class AnalyticsLogger
{
public:
    static void Log(const std::string& /*message*/) {}
};
} // namespace Hollin::Analytics
