#pragma once

#include <string>

#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "Hollin/Analytics/SdkProviders/IAppsflyerSdk.h"

namespace Hollin::Analytics
{
// The attribution SDK stand-in: writes each call and record to analytics/appsflyer.jsonl (the developer key
// excepted).
class LocalAppsflyerSdk : public IAppsflyerSdk
{
public:
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void SetIsDebug(bool isDebug) override;
    void StartSdk() override;
    void AdRevenueSetIsDebug(bool isDebug) override;
    void AdRevenueStart() override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void SendEvent(const std::string& name, const DictionaryConverter::StringMap& values) override;

    [[nodiscard]] const AnalyticsFileSink& Sink() const { return _sink; }

private:
    AnalyticsFileSink _sink{"appsflyer.jsonl"};
};
} // namespace Hollin::Analytics
