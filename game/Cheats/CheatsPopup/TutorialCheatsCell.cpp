/*
 * Binds a row of three buttons to one tutorial id. Setup supplies the widgets, Awake hooks their
 * clicks, and Show stores the id that the handlers pass on to the service and the progress. Show,
 * Complete and Reset end in UpdateButtons, which reads the completion back from the progress
 * instead of keeping a copy here.
 */
#include "Cheats/CheatsPopup/TutorialCheatsCell.h"

#include <exception>

#include "Cheats/CheatsPopup/ButtonWithInfo.h"
#include "Cheats/CheatsPopup/CheatButtonLook.h"
#include "Progress/ITutorialsProgress.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Cheats::CheatsPopup
{
void TutorialCheatsCell::Setup(Engine::Ref<Engine::Text> labelId, Engine::Ref<ButtonWithInfo> restart,
                               Engine::Ref<ButtonWithInfo> complete, Engine::Ref<ButtonWithInfo> reset)
{
    _labelId = std::move(labelId);
    _buttonRestart = std::move(restart);
    _buttonComplete = std::move(complete);
    _buttonReset = std::move(reset);
}

void TutorialCheatsCell::Awake()
{
    // Skips a button that is absent or has no main button, so a row may come without some of the
    // three.
    auto hook = [this](const Engine::Ref<ButtonWithInfo>& button, void (TutorialCheatsCell::*handler)())
    {
        if (ButtonWithInfo* withInfo = button.Get(); withInfo != nullptr && withInfo->MainButton() != nullptr)
        {
            withInfo->MainButton()->OnClick().Add(this, handler);
        }
    };
    hook(_buttonRestart, &TutorialCheatsCell::Restart);
    hook(_buttonComplete, &TutorialCheatsCell::Complete);
    hook(_buttonReset, &TutorialCheatsCell::Reset);
}

void TutorialCheatsCell::Show(const std::string& tutorialId)
{
    _tutorialId = tutorialId;
    if (Engine::Text* label = _labelId.Get())
    {
        label->SetText(tutorialId);
    }
    UpdateButtons();
}

void TutorialCheatsCell::Restart()
{
    // Forget drops the result, so the click neither waits for the restart nor reports its outcome.
    _tutorialsService->TryRestart(_tutorialId).Forget();
}

void TutorialCheatsCell::Complete()
{
    _tutorialsProgress->CompleteTutorial(_tutorialId);
    UpdateButtons();
}

void TutorialCheatsCell::Reset()
{
    // Completion is cleared before the service is asked to arm the tutorial, so TryRegister runs
    // against the new progress; the clearing stays even if that call throws.
    _tutorialsProgress->ResetTutorial(_tutorialId);
    // A tutorial the service cannot arm is logged, so that resetting all still reaches the other rows.
    try
    {
        _tutorialsService->TryRegister(_tutorialId);
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("Tutorial {} was reset but not armed again: {}", _tutorialId, exception.what());
    }
    UpdateButtons();
}

void TutorialCheatsCell::UpdateButtons()
{
    bool completed = _tutorialsProgress->IsCompleted(_tutorialId);
    auto setInteractable = [](const Engine::Ref<ButtonWithInfo>& button, bool interactable)
    {
        if (ButtonWithInfo* withInfo = button.Get(); withInfo != nullptr && withInfo->MainButton() != nullptr)
        {
            CheatButtonLook::SetInteractable(*withInfo->MainButton(), interactable);
        }
    };
    // The two are opposites: a completed tutorial turns complete off and reset on. Restart is not
    // touched.
    setInteractable(_buttonComplete, !completed);
    setInteractable(_buttonReset, completed);
}
} // namespace Cheats::CheatsPopup
