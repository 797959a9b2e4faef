/*
 * Forwards the popup registry's close event to Triggered, ignoring which popup was closed.
 * Listening begins with SubscribeForEvents and stops at Dispose.
 */
#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Tutorials::Tutorial
{
// Fires every time any popup of any popup host closes.
class PopupClosedTrigger final : public BaseTutorialTrigger
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::Ui::PopupMangerRegistry>>;

    explicit PopupClosedTrigger(std::shared_ptr<Hollin::Ui::PopupMangerRegistry> registry)
        : _registry(std::move(registry))
    {
    }

    void SubscribeForEvents() override
    {
        // One subscription on the shared registry is enough, so popups need no handler each; it
        // captures this and must end before the trigger does.
        _subscription = _registry->PopupClosed.Subscribe([this](Hollin::Ui::CloseablePopup&) { Raise(); });
    }
    void Dispose() override { _subscription.Reset(); }

private:
    std::shared_ptr<Hollin::Ui::PopupMangerRegistry> _registry;
    Engine::Subscription _subscription;
};
} // namespace Tutorials::Tutorial
