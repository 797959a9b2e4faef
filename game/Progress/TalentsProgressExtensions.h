#pragma once

#include <string_view>

#include "Progress/ITalentsProgress.h"

namespace Progress
{
class TalentsProgressExtensions
{
public:
    // The gameplay value of a talent for callers that must go on without it: a talent missing from the save or
    // the table is logged as an error and gives no value (false), so the caller uses its neutral value.
    [[nodiscard]] static bool TryGetGameplayValue(const ITalentsProgress& talents, std::string_view id, float& value);
};
} // namespace Progress
