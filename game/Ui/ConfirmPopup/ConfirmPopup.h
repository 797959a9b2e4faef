/*
 * Declares a reusable two-button popup whose widgets are wired once through Setup and whose texts
 * and actions arrive with each Show. Widgets are held by reference and checked before use, so a
 * missing one is skipped.
 */
#pragma once

#include <functional>

#include "Hollin/Ui/PopupManager/PayloadedPopup.h"
#include "Ui/ConfirmPopup/ButtonWithLabel.h"
#include "Ui/ConfirmPopup/ConfirmPopupPayload.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Text.h"

namespace Ui::ConfirmPopup
{
// A question with two answers; each answer runs the action of the current showing, then closes the popup.
class ConfirmPopup : public Hollin::Ui::PayloadedPopup<ConfirmPopupPayload>
{
public:
    // Call it before Awake, which subscribes only to the buttons already set here.
    void Setup(Engine::Text* nameLabel, Engine::Text* descriptionLabel, ButtonWithLabel* acceptBtn,
               ButtonWithLabel* rejectBtn)
    {
        _nameLabel = nameLabel;
        _descriptionLabel = descriptionLabel;
        _acceptBtn = acceptBtn;
        _rejectBtn = rejectBtn;
    }

    void Show(ConfirmPopupPayload payload) override;

    [[nodiscard]] ButtonWithLabel* AcceptButton() const { return _acceptBtn.Get(); }
    [[nodiscard]] ButtonWithLabel* RejectButton() const { return _rejectBtn.Get(); }

protected:
    void Awake() override;

private:
    void OnAccept();
    void OnReject();
    void Answer(std::function<void()> action);

    Engine::Ref<Engine::Text> _nameLabel;
    Engine::Ref<Engine::Text> _descriptionLabel;
    Engine::Ref<ButtonWithLabel> _acceptBtn;
    Engine::Ref<ButtonWithLabel> _rejectBtn;
    // Both actions belong to the current showing: Show overwrites them and Answer empties them.
    std::function<void()> _acceptAction;
    std::function<void()> _rejectAction;
};
} // namespace Ui::ConfirmPopup
