/*
 * Reports the leave-the-level dialog by listening to the abandon button. Awake finds the button
 * and attaches three handlers, each of which passes its own name to Send. Send logs an interaction
 * that differs only in that name, and SenderGuard keeps a failure away from the button's code.
 */
#include "Hollin/Analytics/EventSenders/UI/ExitToMenuEventSender.h"

#include "Hollin/Analytics/Base/EventData/UiInteractionEventData.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"
#include "Hollin/Analytics/EventSenders/UI/AnalyticsLocation.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Analytics
{
// Replaces all three names at once. They are read when an event is sent, so a call after Awake
// still takes effect.
void ExitToMenuEventSender::SetNames(std::string clicked, std::string accepted, std::string rejected)
{
    _clickedName = std::move(clicked);
    _acceptedName = std::move(accepted);
    _rejectedName = std::move(rejected);
}

std::string ExitToMenuEventSender::GetLocation() const
{
    return AnalyticsLocation::InGame;
}

void ExitToMenuEventSender::Awake()
{
    // A button set beforehand wins. Setting one after Awake has no effect on the handlers, which
    // are attached only here.
    if (!_abandonGameButton)
    {
        _abandonGameButton = GetGameObject().GetComponent<::Ui::ConfirmPopup::AbandonGameButton>();
    }
    auto* button = _abandonGameButton.Get();
    // With no button on the object either, the component stays idle and reports nothing.
    if (button == nullptr)
    {
        return;
    }
    // For the sender's whole life: the button dies with the same scene.
    button->MainMenuClicked.Add(this, &ExitToMenuEventSender::OnMainMenuClicked);
    button->Abandoned.Add(this, &ExitToMenuEventSender::OnAbandoned);
    button->Returned.Add(this, &ExitToMenuEventSender::OnReturned);
}

void ExitToMenuEventSender::OnMainMenuClicked()
{
    Send(_clickedName);
}

void ExitToMenuEventSender::OnAbandoned()
{
    Send(_acceptedName);
}

void ExitToMenuEventSender::OnReturned()
{
    Send(_rejectedName);
}

void ExitToMenuEventSender::Send(const std::string& uiName)
{
    SenderGuard::Run("ExitToMenuEventSender",
                     [&] {
                         _analytics->Quarlo().LogEvent(
                             std::make_shared<UiInteractionEventData>(uiName, "click", "button", GetLocation()));
                     });
}
} // namespace Hollin::Analytics
