/*
 * Turns PopupClosed events into awaitable tasks: a one-shot handler completes its task at the
 * matching close, and the wait for all popups repeats that until the open count is zero.
 */
#include "Hollin/Ui/PopupManager/PopupManagerExtensions.h"

#include <memory>

#include "engine/Async/TaskCompletionSource.h"

namespace Hollin::Ui
{
Engine::Task<> PopupManagerExtensions::WaitUntilClosed(PopUpManager& manager, CloseablePopup* popup)
{
    auto completion = std::make_shared<Engine::TaskCompletionSource<>>();
    // Shared with the handler because the token it must remove is known only once Add has
    // returned.
    auto token = std::make_shared<Engine::EventToken>();
    Engine::Ref<PopUpManager> owner(&manager);
    *token = manager.PopupClosed.Add(
        [completion, token, owner, popup](CloseablePopup& closed)
        {
            if (popup != nullptr && &closed != popup)
            {
                return;
            }
            if (auto* live = owner.Get())
            {
                live->PopupClosed.Remove(*token);
            }
            completion->TrySetResult();
        });
    return completion->GetTask();
}

Engine::Task<> PopupManagerExtensions::WaitUntilAllPopupsClosed(PopUpManager& manager)
{
    return WaitAll(Engine::Ref<PopUpManager>(&manager));
}

Engine::Task<> PopupManagerExtensions::WaitAll(Engine::Ref<PopUpManager> manager)
{
    // The count is read again after each close, since other popups may still be open or have
    // opened meanwhile.
    while (manager.Get() != nullptr && manager->OpenedPopupsCount() > 0)
    {
        Engine::Task<> next = WaitUntilClosed(*manager, nullptr);
        co_await next;
    }
}
} // namespace Hollin::Ui
