#pragma once

#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "Hollin/Analytics/SdkProviders/ISocialSdk.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// The social SDK stand-in: writes each call to analytics/facebook.jsonl and starts at once.
class LocalSocialSdk : public ISocialSdk
{
public:
    using Inject = Engine::DI::Ctor<>;

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> initialized) override;
    void ActivateApp() override;

    [[nodiscard]] const AnalyticsFileSink& Sink() const { return _sink; }

private:
    AnalyticsFileSink _sink{"facebook.jsonl"};
    bool _initialized = false;
};
} // namespace Hollin::Analytics
