#pragma once

#include <cstdint>
#include <string>

#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "Hollin/Analytics/SdkProviders/IByteBrewSdk.h"

namespace Hollin::Analytics
{
// The second analytics SDK stand-in: writes each call to analytics/bytebrew.jsonl and reports itself initialised a
// few frames after it was asked to.
class LocalByteBrewSdk : public IByteBrewSdk
{
public:
    explicit LocalByteBrewSdk(int initializationFrames = 1) : _initializationFrames(initializationFrames) {}

    void InitializeByteBrew() override;
    [[nodiscard]] bool IsByteBrewInitialized() const override;
    void NewCustomEvent(const std::string& name, const DictionaryConverter::StringMap& parameters) override;

    [[nodiscard]] const AnalyticsFileSink& Sink() const { return _sink; }

private:
    AnalyticsFileSink _sink{"bytebrew.jsonl"};
    int _initializationFrames;
    bool _initializeCalled = false;
    uint64_t _initializedAtFrame = 0;
};
} // namespace Hollin::Analytics
