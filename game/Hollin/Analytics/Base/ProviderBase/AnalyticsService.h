#pragma once

#include <memory>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "engine/Core/Component.h"

namespace Hollin::Analytics
{
// The analytics service on the object of the "AnalyticsService" template, kept for the whole run. Its channels are
// set by the installer right after it is created; the start-up-only channel exists to start the attribution SDK.
class AnalyticsService : public Engine::Component, public IAnalyticsService
{
public:
    [[nodiscard]] IAnalyticsProvider& Quarlo() override { return Require(_quarlo); }
    [[nodiscard]] IAnalyticsProvider& AppMetrica() override { return Require(_appMetrica); }
    [[nodiscard]] IAnalyticsProvider& InitOnly() { return Require(_initOnly); }
    void InitProvidersAndSendCachedEvents() override;

    void SetQuarlo(std::shared_ptr<IAnalyticsProvider> channel) { _quarlo = std::move(channel); }
    void SetAppMetrica(std::shared_ptr<IAnalyticsProvider> channel) { _appMetrica = std::move(channel); }
    void SetInitOnly(std::shared_ptr<IAnalyticsProvider> channel) { _initOnly = std::move(channel); }

private:
    static IAnalyticsProvider& Require(const std::shared_ptr<IAnalyticsProvider>& channel);
    static Engine::Task<> InitProviders(std::shared_ptr<IAnalyticsProvider> appMetrica,
                                        std::shared_ptr<IAnalyticsProvider> initOnly,
                                        std::shared_ptr<IAnalyticsProvider> quarlo, AnalyticsService* service);

    std::shared_ptr<IAnalyticsProvider> _quarlo;
    std::shared_ptr<IAnalyticsProvider> _appMetrica;
    std::shared_ptr<IAnalyticsProvider> _initOnly;
};
} // namespace Hollin::Analytics
