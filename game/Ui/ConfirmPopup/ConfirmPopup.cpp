/*
 * Fills the popup from a payload and routes its two buttons to that payload's actions. Awake
 * subscribes to the buttons once, while Show replaces the texts and actions each time, so the same
 * subscriptions serve every showing.
 */
#include "Ui/ConfirmPopup/ConfirmPopup.h"

#include "engine/Core/GameObject.h"

namespace Ui::ConfirmPopup
{
void ConfirmPopup::Awake()
{
    if (auto* accept = _acceptBtn.Get())
    {
        accept->Clicked.Add(this, &ConfirmPopup::OnAccept);
    }
    if (auto* reject = _rejectBtn.Get())
    {
        reject->Clicked.Add(this, &ConfirmPopup::OnReject);
    }
}

void ConfirmPopup::Show(ConfirmPopupPayload payload)
{
    GetGameObject().SetActive(true);
    if (auto* label = _nameLabel.Get())
    {
        label->SetText(payload.Title);
    }
    if (auto* label = _descriptionLabel.Get())
    {
        label->SetText(payload.Description);
    }
    if (auto* accept = _acceptBtn.Get())
    {
        accept->SetText(payload.AcceptBtnText);
    }
    if (auto* reject = _rejectBtn.Get())
    {
        reject->SetText(payload.RejectBtnText);
    }
    _acceptAction = std::move(payload.AcceptAction);
    _rejectAction = std::move(payload.RejectAction);
}

void ConfirmPopup::OnAccept()
{
    Answer(_acceptAction);
}

void ConfirmPopup::OnReject()
{
    Answer(_rejectAction);
}

// Takes the action by value, so the function being run stays alive even if the member it came from
// is reassigned meanwhile.
void ConfirmPopup::Answer(std::function<void()> action)
{
    if (action)
    {
        action();
    }
    // Dropping both actions also releases whatever they captured.
    _acceptAction = nullptr;
    _rejectAction = nullptr;
    Close();
}
} // namespace Ui::ConfirmPopup
