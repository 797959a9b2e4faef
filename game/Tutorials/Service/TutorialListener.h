#pragma once

#include <memory>
#include <vector>

#include "Tutorials/Service/ITutorialData.h"
#include "Tutorials/Tutorial/Tutorials/Base/ITutorial.h"
#include "engine/Events/Event.h"

namespace Tutorials::Service
{
// An armed tutorial waiting for one of its triggers to fire while all of its conditions hold.
class TutorialListener : public std::enable_shared_from_this<TutorialListener>
{
public:
    TutorialListener(std::shared_ptr<Tutorial::ITutorial> tutorial, std::shared_ptr<const ITutorialData> data)
        : _tutorial(std::move(tutorial)), _data(std::move(data))
    {
    }
    TutorialListener(const TutorialListener&) = delete;
    TutorialListener& operator=(const TutorialListener&) = delete;
    ~TutorialListener() { Dispose(); }

    [[nodiscard]] const std::shared_ptr<Tutorial::ITutorial>& Tutorial() const { return _tutorial; }
    [[nodiscard]] const ITutorialData& Data() const { return *_data; }

    Engine::Event<TutorialListener&> RunRequested;

    // Arms every trigger: the handler first, then the trigger's subscription (which may fire at once).
    void Init();
    // Disarms the triggers.
    void Dispose();

private:
    void OnTriggered();

    std::shared_ptr<Tutorial::ITutorial> _tutorial;
    std::shared_ptr<const ITutorialData> _data;
    std::vector<std::pair<std::shared_ptr<Tutorial::ITutorialTrigger>, Engine::Subscription>> _subscriptions;
    bool _disposed = false;
};
} // namespace Tutorials::Service
