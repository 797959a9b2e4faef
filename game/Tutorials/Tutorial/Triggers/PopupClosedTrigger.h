#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Tutorials/Tutorial/Triggers/BaseTutorialTrigger.h"
#include "engine/DI/Ctor.h"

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
        _token = _registry->PopupClosed.Add([this](Hollin::Ui::CloseablePopup&) { Raise(); });
    }
    void Dispose() override { _registry->PopupClosed.Remove(_token); }

private:
    std::shared_ptr<Hollin::Ui::PopupMangerRegistry> _registry;
    Engine::EventToken _token;
};
} // namespace Tutorials::Tutorial
