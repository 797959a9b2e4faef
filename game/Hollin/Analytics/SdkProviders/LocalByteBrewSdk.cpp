/*
 * Records the calls in a file sink and reports readiness once a set number of frames has passed.
 */
#include "Hollin/Analytics/SdkProviders/LocalByteBrewSdk.h"

#include "engine/Core/Time.h"

namespace Hollin::Analytics
{
void LocalByteBrewSdk::InitializeByteBrew()
{
    _initializeCalled = true;
    _initializedAtFrame = Engine::Time::FrameCount() + static_cast<uint64_t>(_initializationFrames);
    _sink.Append({{"call", "initialize"}});
}

bool LocalByteBrewSdk::IsByteBrewInitialized() const
{
    // Without the flag, the initial target frame of 0 would read as initialised before any call.
    return _initializeCalled && Engine::Time::FrameCount() >= _initializedAtFrame;
}

void LocalByteBrewSdk::NewCustomEvent(const std::string& name, const DictionaryConverter::StringMap& parameters)
{
    // Pairs become object members, so a repeated key keeps its last value.
    auto map = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
    {
        map[key] = value;
    }
    _sink.Append({{"event", name}, {"parameters", map}});
}
} // namespace Hollin::Analytics
