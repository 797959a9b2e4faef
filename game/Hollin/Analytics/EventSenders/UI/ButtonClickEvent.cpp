#include "Hollin/Analytics/EventSenders/UI/ButtonClickEvent.h"

#include "Hollin/Analytics/Base/EventData/UiInteractionEventData.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"

namespace Hollin::Analytics
{
void ButtonClickEvent::OnClicked()
{
    SendEvent(UiName(), GetAdditionalData());
}

void ButtonClickEvent::SendEvent(const std::string& uiName, AnalyticsDataPtr additionalData)
{
    // The button's own action runs in another component of the same click; a failing report must not stop it.
    SenderGuard::Run("ButtonClickEvent",
                     [&]
                     {
                         _analytics->Quarlo().LogEvent(std::make_shared<UiInteractionEventData>(
                             uiName, "click", "button", GetLocation(), std::move(additionalData)));
                     });
}

AnalyticsDataPtr ButtonClickEvent::GetAdditionalData() const
{
    return std::make_shared<AnalyticsData>(AnalyticsData::object());
}
} // namespace Hollin::Analytics
