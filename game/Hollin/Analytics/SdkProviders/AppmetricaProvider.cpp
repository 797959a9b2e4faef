/*
 * Adapts analytics events to the event-analytics SDK. Init activates the SDK, waits frame by frame
 * until it reports itself active, then logs one game_start event. LogEvent stamps the event's own
 * data with two counters and serialises it, nested where the event name has a key sequence and
 * flat otherwise. Pause notifications go straight to the SDK's session calls, with no check for
 * activation.
 */
#include "Hollin/Analytics/SdkProviders/AppmetricaProvider.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"
#include "engine/Async/Awaiters.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
namespace
{
// Assigning through operator[] alone would silently replace a value the event already carries, so
// a duplicate key throws instead. The added keys stay in the event's data, so the same data cannot
// pass through LogEvent twice.
void AddNew(AnalyticsData& data, const char* key, int value)
{
    if (data.contains(key))
    {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", key));
    }
    data[key] = value;
}
} // namespace

AppmetricaProvider::AppmetricaProvider(std::shared_ptr<Services::IApplicationEventsListener> applicationEvents,
                                       std::shared_ptr<AnalyticsStats> stats, std::shared_ptr<IAppmetricaSdk> sdk,
                                       std::shared_ptr<AnalyticsSdkKeys> keys)
    : _applicationEvents(std::move(applicationEvents)), _stats(std::move(stats)), _sdk(std::move(sdk)),
      _keys(std::move(keys))
{
    // Order matters: the first key is the outermost level and the last one holds the value. A
    // level_completed event with level 5, time_spent 30 and days_since_reg 2 becomes
    // {"level_5":{"time_spent_30":{"days_since_reg":2}}}.
    _parameterSequences = {
        {"game_start", {"days_since_reg", "session_number"}},
        {"rv_finished", {"rv_type", "user_level", "days_since_reg"}},
        {"level_start", {"level", "days_since_reg"}},
        {"level_completed", {"level", "time_spent", "days_since_reg"}},
        {"level_fail", {"level", "reason", "time_spent", "days_since_reg"}},
        {"level_step", {"level", "days_since_reg"}},
    };
    // The callback holds a bare this, so the subscription is kept as a member and must not outlive
    // the provider.
    _pausedSubscription = _applicationEvents->Paused().Subscribe([this](bool paused) { OnPaused(paused); });
}

Engine::Task<> AppmetricaProvider::Init(AnalyticsService& /*service*/, bool /*isDebug*/)
{
    // The coroutine gets its own SDK pointer, key copy and a weak pointer, so a long wait neither
    // keeps the provider alive nor touches a destroyed one.
    return Activate(_sdk, _keys->AppmetricaApiKey, weak_from_this());
}

Engine::Task<> AppmetricaProvider::Activate(std::shared_ptr<IAppmetricaSdk> sdk, std::string apiKey,
                                            std::weak_ptr<AppmetricaProvider> self)
{
    IAppmetricaSdk::Config config;
    config.ApiKey = std::move(apiKey);
    config.LocationTracking = false;
    config.UserProfileId = DeviceIdentifier::Get();
    sdk->Activate(config);
    while (!sdk->IsActivated())
    {
        co_await Engine::NextFrame();
    }
    // Straight to the SDK, past the channel and its hooks.
    if (auto provider = self.lock())
    {
        provider->LogEvent(std::make_shared<CustomEventData>("game_start"));
    }
}

void AppmetricaProvider::LogEvent(const EventDataPtr& eventData)
{
    auto& data = *eventData->AdditionalData();
    AddNew(data, "days_since_reg", _stats->DaysSinceReg());
    AddNew(data, "session_number", _stats->SessionsCount());
    const std::string name = eventData->EventName();
    const auto json = ToCascadedJson(name, data);
    // The flat form also serves a known event whose nesting failed, so a missing key changes its
    // shape but does not lose it.
    _sdk->ReportEvent(name, json ? *json : data.dump());
}

std::optional<std::string> AppmetricaProvider::ToCascadedJson(const std::string& eventName,
                                                              const AnalyticsData& data) const
{
    const auto sequence = _parameterSequences.find(eventName);
    if (sequence == _parameterSequences.end())
    {
        return std::nullopt;
    }
    try
    {
        auto root = nlohmann::ordered_json::object();
        nlohmann::ordered_json* current = &root;
        const auto& keys = sequence->second;
        for (size_t i = 0; i < keys.size(); ++i)
        {
            const auto& key = keys[i];
            // Only the last key is required. A missing earlier key just drops its level, and data
            // outside the sequence is left out of the nested form.
            if (i + 1 == keys.size())
            {
                if (!data.contains(key))
                {
                    throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", key));
                }
                (*current)[key] = data.at(key);
            }
            else if (data.contains(key))
            {
                const std::string member = key + "_" + DictionaryConverter::ToText(data.at(key));
                // Steps into the new child. The pointer stays valid because each object on the
                // path gets just one member, so its storage is not moved by a later insertion.
                current = &((*current)[member] = nlohmann::ordered_json::object());
            }
        }
        return root.dump();
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("[Appmetrica] Json creation failed. Event: {0}. Ex: {1}", eventName, exception.what());
        return std::nullopt;
    }
}

void AppmetricaProvider::OnPaused(bool paused)
{
    if (paused)
    {
        _sdk->PauseSession();
    }
    else
    {
        _sdk->ResumeSession();
    }
}
} // namespace Hollin::Analytics
