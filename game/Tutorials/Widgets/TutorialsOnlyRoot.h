#pragma once

#include <memory>

#include "engine/DI/Injectable.h"

namespace Tutorials::Service
{
class ITutorialEvents;
class ITutorialInfo;
class ITutorialsService;
} // namespace Tutorials::Service

namespace Tutorials::Widgets
{
// Keeps its object, and so its children, active exactly while a tutorial runs.
class TutorialsOnlyRoot : public Engine::DI::Injectable<TutorialsOnlyRoot>
{
public:
    void Construct(std::shared_ptr<Service::ITutorialsService> service,
                   std::shared_ptr<Service::ITutorialEvents> tutorialEvents);
    void UpdateVisibility();

protected:
    void OnDestroy() override;

private:
    void OnTutorialChanged(const Service::ITutorialInfo& info);

    std::shared_ptr<Service::ITutorialEvents> _tutorialEvents;
    std::shared_ptr<Service::ITutorialsService> _service;
};
} // namespace Tutorials::Widgets
