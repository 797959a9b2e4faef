#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Analytics
{
// Put on a button beside its action: every click sends "ui_interaction" (a "click" of a "button") with the
// button's interface name and location on the publisher channel.
class ButtonClickEvent : public Engine::DI::Injectable<ButtonClickEvent, Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<IAnalyticsService> analytics) { _analytics = std::move(analytics); }
    void Setup(std::string uiName, std::string uiLocation)
    {
        _uiName = std::move(uiName);
        _uiLocation = std::move(uiLocation);
    }

    [[nodiscard]] virtual std::string UiName() const { return _uiName; }
    [[nodiscard]] virtual std::string GetLocation() const { return _uiLocation; }

protected:
    void OnClicked() override;
    void SendEvent(const std::string& uiName, AnalyticsDataPtr additionalData);
    [[nodiscard]] virtual AnalyticsDataPtr GetAdditionalData() const;

private:
    std::string _uiName;
    std::string _uiLocation;
    std::shared_ptr<IAnalyticsService> _analytics;
};
} // namespace Hollin::Analytics
