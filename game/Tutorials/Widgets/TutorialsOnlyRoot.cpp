/*
 * Switches its own object on and off by asking the service whether a tutorial runs, once on
 * construction and again on each start or completion event. The subscriptions last from Construct
 * to OnDestroy.
 */
#include "Tutorials/Widgets/TutorialsOnlyRoot.h"

#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/Core/GameObject.h"

namespace Tutorials::Widgets
{
void TutorialsOnlyRoot::Construct(std::shared_ptr<Service::ITutorialsService> service,
                                  std::shared_ptr<Service::ITutorialEvents> tutorialEvents)
{
    _service = std::move(service);
    _tutorialEvents = std::move(tutorialEvents);
    _tutorialEvents->TutorialStarted().Add(this, &TutorialsOnlyRoot::OnTutorialChanged);
    _tutorialEvents->TutorialCompleted().Add(this, &TutorialsOnlyRoot::OnTutorialChanged);
    // Sets the state at once, as no event comes for a tutorial that was already running.
    UpdateVisibility();
}

void TutorialsOnlyRoot::UpdateVisibility()
{
    GetGameObject().SetActive(_service->IsTutorialRunning());
}

void TutorialsOnlyRoot::OnTutorialChanged(const Service::ITutorialInfo& /*info*/)
{
    UpdateVisibility();
}

void TutorialsOnlyRoot::OnDestroy()
{
    // Without Construct there are no events to leave; otherwise both handlers must go before this
    // object does.
    if (_tutorialEvents)
    {
        _tutorialEvents->TutorialStarted().Remove(this, &TutorialsOnlyRoot::OnTutorialChanged);
        _tutorialEvents->TutorialCompleted().Remove(this, &TutorialsOnlyRoot::OnTutorialChanged);
    }
}
} // namespace Tutorials::Widgets
