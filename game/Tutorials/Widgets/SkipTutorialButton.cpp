/*
 * Shows or hides its own object as tutorials start and complete, and forwards a press to the
 * skipper. The events serve only as signals: the state itself is read from the service each time.
 * Handlers are added in Awake and Construct and taken off again in OnDestroy.
 */
#include "Tutorials/Widgets/SkipTutorialButton.h"

#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Core/GameObject.h"

namespace Tutorials::Widgets
{
void SkipTutorialButton::Awake()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &SkipTutorialButton::OnClicked);
    }
}

void SkipTutorialButton::Construct(std::shared_ptr<Service::ITutorialSkipper> skipper,
                                   std::shared_ptr<Service::ITutorialsService> tutorialsService,
                                   std::shared_ptr<Service::ITutorialEvents> tutorialEvents)
{
    _skipper = std::move(skipper);
    _tutorialService = std::move(tutorialsService);
    _tutorialEvents = std::move(tutorialEvents);
    // Goes through the field, since the parameter has just been moved from.
    _tutorialEvents->TutorialCompleted().Add(this, &SkipTutorialButton::UpdateVisibility);
    _tutorialEvents->TutorialStarted().Add(this, &SkipTutorialButton::UpdateVisibility);
    // A scene built while a tutorial already runs shows the button at once.
    Refresh();
}

void SkipTutorialButton::UpdateVisibility(const Service::ITutorialInfo& /*info*/)
{
    Refresh();
}

void SkipTutorialButton::Refresh()
{
    GetGameObject().SetActive(_tutorialService->IsTutorialRunning());
}

void SkipTutorialButton::OnClicked()
{
    _skipper->SkipCurrent();
}

void SkipTutorialButton::OnDestroy()
{
    // The button may be destroyed before this object, in which case there is nothing to detach
    // from.
    if (auto* button = _button.Get())
    {
        button->OnClick().Remove(this, &SkipTutorialButton::OnClicked);
    }
    // Null if Construct never ran. Handlers left behind would be called on a destroyed object.
    if (_tutorialEvents)
    {
        _tutorialEvents->TutorialCompleted().Remove(this, &SkipTutorialButton::UpdateVisibility);
        _tutorialEvents->TutorialStarted().Remove(this, &SkipTutorialButton::UpdateVisibility);
    }
}
} // namespace Tutorials::Widgets
