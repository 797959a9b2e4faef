#pragma once

#include <memory>

#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// Fires every time any tutorial completes.
class AnyTutorialCompletedTrigger final : public BaseTutorialTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Service::ITutorialEvents>>;

    explicit AnyTutorialCompletedTrigger(std::shared_ptr<Service::ITutorialEvents> events) : _events(std::move(events))
    {
    }

    void SubscribeForEvents() override
    {
        _token = _events->TutorialCompleted().Add([this](const Service::ITutorialInfo&) { Raise(); });
    }
    void Dispose() override { _events->TutorialCompleted().Remove(_token); }

private:
    std::shared_ptr<Service::ITutorialEvents> _events;
    Engine::EventToken _token;
};
} // namespace Tutorials::Tutorial
