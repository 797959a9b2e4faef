#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Analytics
{
// Beside a scene's popup host: reports every popup it opens, as a product view for product popups and as
// "popup_show" for the others; the settings and confirm popups are not reported.
class PopupEvents : public Engine::DI::Injectable<PopupEvents>
{
public:
    void Construct(std::shared_ptr<IAnalyticsService> analytics, std::shared_ptr<Ui::PopUpManager> popUpManager);

    // The exact class names of the popups that are never reported.
    [[nodiscard]] static const std::vector<std::string>& IgnoredPopups();

private:
    void OnPopupOpened(Ui::CloseablePopup& popup);
    void Send(Ui::CloseablePopup& popup);

    std::shared_ptr<IAnalyticsService> _analytics;
    std::shared_ptr<Ui::PopUpManager> _popUpManager;
};
} // namespace Hollin::Analytics
