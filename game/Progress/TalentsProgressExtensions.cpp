/*
 * Turns the exceptions of a talent lookup into a logged false.
 */
#include "Progress/TalentsProgressExtensions.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/Log/Log.h"

namespace Progress
{
bool TalentsProgressExtensions::TryGetGameplayValue(const ITalentsProgress& talents, std::string_view id, float& value)
{
    // Cleared first because GetTalent can throw before GetGameplayValue gets to write the value.
    value = 0.0f;
    try
    {
        return talents.GetTalent(id).GetGameplayValue(value);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(fmt::format("Talent {} has no value: {}", id, e.what()));
        return false;
    }
}
} // namespace Progress
