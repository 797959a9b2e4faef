/*
 * Declares a widget that ties a button to the running tutorial; its services arrive through
 * Construct and the button through SetButton.
 */
#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Button.h"

namespace Tutorials::Service
{
// Forward declarations are enough here, because the class only holds shared pointers and passes
// references to these types.
class ITutorialEvents;
class ITutorialInfo;
class ITutorialSkipper;
class ITutorialsService;
} // namespace Tutorials::Service

namespace Tutorials::Widgets
{
// A button shown only while a tutorial runs; a press skips that tutorial.
class SkipTutorialButton : public Engine::DI::Injectable<SkipTutorialButton>
{
public:
    void Construct(std::shared_ptr<Service::ITutorialSkipper> skipper,
                   std::shared_ptr<Service::ITutorialsService> tutorialsService,
                   std::shared_ptr<Service::ITutorialEvents> tutorialEvents);
    // Call it before Awake, which attaches the click handler; a button set later gets none.
    void SetButton(Engine::Button& button) { _button = Engine::Ref<Engine::Button>(&button); }

    // Handles both the started and the completed event and ignores which tutorial is meant.
    void UpdateVisibility(const Service::ITutorialInfo& info);
    void OnClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Ref<Engine::Button> _button;
    std::shared_ptr<Service::ITutorialSkipper> _skipper;
    std::shared_ptr<Service::ITutorialsService> _tutorialService;
    std::shared_ptr<Service::ITutorialEvents> _tutorialEvents;
};
} // namespace Tutorials::Widgets
