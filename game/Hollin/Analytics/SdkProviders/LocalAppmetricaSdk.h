#pragma once

#include <cstdint>
#include <string>

#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "Hollin/Analytics/SdkProviders/IAppmetricaSdk.h"

namespace Hollin::Analytics
{
// The event-analytics SDK stand-in: writes each call to analytics/appmetrica.jsonl and reports itself activated a
// few frames after activation.
class LocalAppmetricaSdk : public IAppmetricaSdk
{
public:
    explicit LocalAppmetricaSdk(int activationFrames = 1) : _activationFrames(activationFrames) {}

    void Activate(const Config& config) override;
    [[nodiscard]] bool IsActivated() const override;
    void ReportEvent(const std::string& name, const std::string& json) override;
    void PauseSession() override;
    void ResumeSession() override;
    void ReportUserProfile() override;

    [[nodiscard]] const AnalyticsFileSink& Sink() const { return _sink; }

private:
    AnalyticsFileSink _sink{"appmetrica.jsonl"};
    int _activationFrames;
    bool _activateCalled = false;
    uint64_t _activatedAtFrame = 0;
};
} // namespace Hollin::Analytics
