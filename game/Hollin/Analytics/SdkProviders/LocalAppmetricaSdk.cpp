/*
 * Records SDK calls in a file sink and imitates a delayed activation by comparing frame counts.
 */
#include "Hollin/Analytics/SdkProviders/LocalAppmetricaSdk.h"

#include "engine/Core/Time.h"

namespace Hollin::Analytics
{
void LocalAppmetricaSdk::Activate(const Config& config)
{
    _activateCalled = true;
    // With the default delay of 1, a call on frame 100 makes the SDK active from frame 101; a
    // delay of 0 makes it active at once.
    _activatedAtFrame = Engine::Time::FrameCount() + static_cast<uint64_t>(_activationFrames);
    // The API key stays out of the file.
    _sink.Append({{"call", "activate"},
                  {"location_tracking", config.LocationTracking},
                  {"user_profile_id", config.UserProfileId}});
}

bool LocalAppmetricaSdk::IsActivated() const
{
    // The flag is needed because the target frame starts at 0, which any frame count would
    // satisfy.
    return _activateCalled && Engine::Time::FrameCount() >= _activatedAtFrame;
}

void LocalAppmetricaSdk::ReportEvent(const std::string& name, const std::string& json)
{
    // Parsed so that the line holds real nested JSON rather than a quoted string; malformed text
    // throws and nothing is appended.
    _sink.Append({{"event", name}, {"parameters", nlohmann::ordered_json::parse(json)}});
}

void LocalAppmetricaSdk::PauseSession()
{
    _sink.Append({{"call", "pause_session"}});
}

void LocalAppmetricaSdk::ReportUserProfile()
{
    _sink.Append({{"call", "report_user_profile"}, {"profile", nlohmann::ordered_json::object()}});
}

void LocalAppmetricaSdk::ResumeSession()
{
    _sink.Append({{"call", "resume_session"}});
}
} // namespace Hollin::Analytics
