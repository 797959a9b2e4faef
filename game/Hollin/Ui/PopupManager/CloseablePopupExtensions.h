/*
 * Turns a popup's Closed event into a task, through a handler that removes itself when it first
 * runs.
 */
#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/Ref.h"

namespace Hollin::Ui
{
class CloseablePopupExtensions
{
public:
    // Ends at the popup's next own Closed (raised by Close(), not by other deactivations).
    template <class T> static Engine::Task<> WaitUntilClosed(T& popup)
    {
        CloseablePopup& closeable = popup;
        auto completion = std::make_shared<Engine::TaskCompletionSource<>>();
        // Shared and created before Add, because the handler needs the token that Add only returns
        // once the handler exists.
        auto token = std::make_shared<Engine::EventToken>();
        Engine::Ref<CloseablePopup> owner(&closeable);
        *token = closeable.Closed.Add(
            [completion, token, owner]
            {
                // The popup may be gone by now; the task is completed either way.
                if (auto* live = owner.Get())
                {
                    live->Closed.Remove(*token);
                }
                completion->TrySetResult();
            });
        return completion->GetTask();
    }
};
} // namespace Hollin::Ui
