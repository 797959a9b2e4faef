/*
 * Shows a tutorial step in the popup's first variant and lets callers wait until it is closed. A
 * click on the OK button runs Hide, which raises Closed, and that event completes the tasks given
 * out by WaitUntilClosed. Setup connects the button and the other parts, and has to run before a
 * message can appear.
 */
#include "CustomTools/TutorialUI/MessagePopup.h"

#include <memory>

#include "CustomTools/TutorialUI/MessagePopupVariant.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
void MessagePopup::Setup(std::vector<MessagePopupVariant*> variants, Engine::GameObject& background,
                         Engine::Button& buttonOk, Engine::RectTransform& labelContinue)
{
    _variants.clear();
    for (auto* variant : variants)
    {
        _variants.emplace_back(variant);
    }
    _background = &background;
    _buttonOk = &buttonOk;
    _labelContinue = &labelContinue;
    buttonOk.OnClick().Add(this, &MessagePopup::Hide);
}

void MessagePopup::Awake()
{
    if (auto* button = _buttonOk.Get())
    {
        // Setup may have subscribed Hide already; removing it first keeps a single handler, as two
        // would raise Closed twice for one click.
        button->OnClick().Remove(this, &MessagePopup::Hide);
        button->OnClick().Add(this, &MessagePopup::Hide);
    }
}

void MessagePopup::OnEnable()
{
    if (auto* button = _buttonOk.Get())
    {
        // Undoes an earlier DisableButton.
        button->GetGameObject().SetActive(true);
    }
}

void MessagePopup::ShowMessage(const Meta::ITutorialStepMeta& stepMeta, bool showBg)
{
    if (!_variants.empty() && _variants.front().Get() != nullptr)
    {
        auto& variant = *_variants.front();
        variant.GetGameObject().SetActive(true);
        // Throws when the step's position has no layout, before the background and the popup
        // itself are activated.
        variant.ShowPopup(stepMeta);
    }
    SetBackgroundActive(showBg);
    GetGameObject().SetActive(true);
}

void MessagePopup::Hide()
{
    GetGameObject().SetActive(false);
    SetContinueLabelPos(_defaultLabelPosition);
    // Raised last, so a handler that shows the next message at once is not undone by the rest of
    // Hide.
    Closed.Raise();
}

void MessagePopup::DisableButton()
{
    if (auto* button = _buttonOk.Get())
    {
        button->GetGameObject().SetActive(false);
    }
}

void MessagePopup::SetBackgroundActive(bool active)
{
    if (auto* background = _background.Get())
    {
        background->SetActive(active);
    }
}

void MessagePopup::SetContinueLabelPos(Engine::Vector2 position)
{
    if (auto* label = _labelContinue.Get())
    {
        label->SetAnchoredPosition(position);
    }
}

Engine::Vector3 MessagePopup::LabelContinuePos() const
{
    auto* label = _labelContinue.Get();
    return label != nullptr ? label->Position() : Engine::Vector3();
}

Engine::Task<> MessagePopup::ShowMessageAsync(const Meta::ITutorialStepMeta& stepMeta, bool showBg)
{
    // Called before ShowMessage: a wait begun afterwards would miss a Closed raised while showing.
    Engine::Task<> closed = WaitUntilClosed();
    ShowMessage(stepMeta, showBg);
    co_await closed;
}

Engine::Task<> MessagePopup::WaitUntilClosed()
{
    Engine::TaskCompletionSource<> source;
    // The handler needs its own token, which exists only once Add returns, so both share it
    // through a pointer.
    auto token = std::make_shared<Engine::EventToken>();
    Engine::Ref<MessagePopup> self(this);
    *token = Closed.Add(
        [source, token, self]() mutable
        {
            if (auto* live = self.Get())
            {
                live->Closed.Remove(*token);
            }
            source.TrySetResult();
        });
    Engine::Task<> closed = source.GetTask();
    co_await closed;
}
} // namespace CustomTools::TutorialUI
