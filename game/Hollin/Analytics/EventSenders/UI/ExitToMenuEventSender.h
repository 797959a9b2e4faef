#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Ui/ConfirmPopup/AbandonGameButton.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Analytics
{
// Beside the in-level abandon button: reports its confirm dialog being shown, accepted and rejected.
class ExitToMenuEventSender : public Engine::DI::Injectable<ExitToMenuEventSender>
{
public:
    void Construct(std::shared_ptr<IAnalyticsService> analytics) { _analytics = std::move(analytics); }
    // Without a button set, the abandon button of the same object is used.
    void SetAbandonGameButton(::Ui::ConfirmPopup::AbandonGameButton* button) { _abandonGameButton = button; }
    void SetNames(std::string clicked, std::string accepted, std::string rejected);

    [[nodiscard]] std::string GetLocation() const;

protected:
    void Awake() override;

private:
    void OnMainMenuClicked();
    void OnAbandoned();
    void OnReturned();
    void Send(const std::string& uiName);

    std::string _clickedName = "exit_to_menu_clicked";
    std::string _acceptedName = "exit_to_menu_accepted";
    std::string _rejectedName = "exit_to_menu_rejected";
    Engine::Ref<::Ui::ConfirmPopup::AbandonGameButton> _abandonGameButton;
    std::shared_ptr<IAnalyticsService> _analytics;
};
} // namespace Hollin::Analytics
