/*
 * Reports popups as they open. Construct subscribes to the popup manager, and OnPopupOpened runs
 * Send under SenderGuard, so a failed report does not disturb the opening. Send drops ignored
 * classes, then logs either a product view or a general interaction, with the popup's own payload
 * attached.
 */
#include "Hollin/Analytics/EventSenders/UI/PopupEvents.h"

#include <algorithm>

#include "Hollin/Analytics/Base/EventData/ProductViewedEventData.h"
#include "Hollin/Analytics/Base/EventData/UiInteractionEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
const std::vector<std::string>& PopupEvents::IgnoredPopups()
{
    // Compared with unqualified class names, so renaming one of these classes means changing its
    // entry too; a derived class is not covered by its base's name.
    static const std::vector<std::string> ignored{"SettingsPopup", "ConfirmPopup"};
    return ignored;
}

void PopupEvents::Construct(std::shared_ptr<IAnalyticsService> analytics,
                            std::shared_ptr<Ui::PopUpManager> popUpManager)
{
    _analytics = std::move(analytics);
    _popUpManager = std::move(popUpManager);
    // Removed with this component: handlers of a dead owner are skipped and pruned.
    _popUpManager->PopupOpened.Add(this, &PopupEvents::OnPopupOpened);
}

void PopupEvents::OnPopupOpened(Ui::CloseablePopup& popup)
{
    SenderGuard::Run("PopupEvents", [&] { Send(popup); });
}

void PopupEvents::Send(Ui::CloseablePopup& popup)
{
    // The exact class, not the name the popup reports.
    const auto className = Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(popup));
    const auto& ignored = IgnoredPopups();
    if (std::find(ignored.begin(), ignored.end(), className) != ignored.end())
    {
        return;
    }
    // Wrapped in a new shared object, because the event takes a pointer and the product id may be
    // removed from it below.
    auto payload = std::make_shared<AnalyticsData>(popup.GetInfoPayload());
    if (popup.IsProductPopup())
    {
        std::string productId;
        const auto found = payload->find(EventNames::Quarlo::ViewedProductId);
        if (found != payload->end())
        {
            // A text is taken as it is, since dump() would put quotes around it; other values
            // become their JSON text, so the number 42 gives "42".
            productId = found->is_string() ? found->get<std::string>() : found->dump();
            // The id travels as its own field, so it is taken out of the payload to avoid sending
            // it twice. The iterator is invalid afterwards, hence the copy first.
            payload->erase(found);
        }
        else
        {
            // Only logged: the product view still goes out, with an empty product id.
            Engine::Log::Error("ViewedProductId is not set");
        }
        _analytics->Quarlo().LogEvent(
            std::make_shared<ProductViewedEventData>(popup.PopupName(), productId, std::move(payload)));
        // Keeps a product popup from also being reported as "popup_show".
        return;
    }
    _analytics->Quarlo().LogEvent(std::make_shared<UiInteractionEventData>(popup.PopupName(), "popup_show", "popup",
                                                                           "Default", std::move(payload)));
}
} // namespace Hollin::Analytics
