/*
 * Ties a cached popup entry to the enable, disable and destroy events of the popup's object.
 * Disabling marks the entry closed, raises Closed and starts a delayed destroy; enabling or
 * destroying the object cancels that timer. Instances come from Create, as the constructor alone
 * registers no listeners. The running timer holds the entry, and Destroyed is raised here only
 * when the timer runs out.
 */
#include "Hollin/Ui/PopupManager/CreatedPopupData.h"

#include "Hollin/Utils/MonoComponents/MonoEvents.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Ui
{
std::shared_ptr<CreatedPopupData> CreatedPopupData::Create(std::shared_ptr<const Engine::ObjectTemplate> prefab,
                                                           CloseablePopup& popUp)
{
    auto data = std::make_shared<CreatedPopupData>(std::move(prefab), popUp);
    // A separate step, since weak_from_this gives an empty pointer until a shared pointer owns the
    // object.
    data->Subscribe();
    return data;
}

CreatedPopupData::CreatedPopupData(std::shared_ptr<const Engine::ObjectTemplate> prefab, CloseablePopup& popUp)
    : _prefab(std::move(prefab)), _popUp(&popUp)
{
}

void CreatedPopupData::Subscribe()
{
    auto& events = _popUp->GetGameObject().AddComponent<Utils::MonoEvents>();
    // Weak: the manager's list owns the entry, the popup's object must not keep it alive.
    std::weak_ptr<CreatedPopupData> weak = weak_from_this();
    events.EnabledEvent.Add(
        [weak]
        {
            if (auto self = weak.lock())
            {
                self->OnEnabled();
            }
        });
    events.Disabled.Add(
        [weak]
        {
            if (auto self = weak.lock())
            {
                self->OnDisabled();
            }
        });
    events.Destroyed.Add(
        [weak]
        {
            if (auto self = weak.lock())
            {
                self->OnDestroyed();
            }
        });
}

void CreatedPopupData::OnEnabled()
{
    _isOpened = true;
    CancelPendingDestroy();
}

void CreatedPopupData::OnDisabled()
{
    // Cleared before Closed is raised, so handlers that read IsOpened already see false.
    _isOpened = false;
    Closed.Raise(*this);
    DestroyDelayed(shared_from_this()).Forget();
}

void CreatedPopupData::OnDestroyed()
{
    CancelPendingDestroy();
}

void CreatedPopupData::CancelPendingDestroy()
{
    // Moving the source out empties the field before Cancel runs, so a timer resumed by the cancel
    // no longer finds itself recorded.
    if (auto source = std::move(_cancellationTokenSource))
    {
        source->Cancel();
    }
}

Engine::Task<> CreatedPopupData::DestroyDelayed(std::shared_ptr<CreatedPopupData> self)
{
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    self->_cancellationTokenSource = source;
    bool cancelled = false;
    try
    {
        // The delay is 30 * 1000 = 30000 milliseconds.
        co_await Engine::Delay(PopupDestroyDelay * 1000, Engine::DelayType::Scaled, source->Token());
    }
    catch (const Engine::OperationCanceledException&)
    {
        cancelled = true;
    }
    // Only this timer's own source: a reopen and a new close may have started another timer meanwhile.
    if (self->_cancellationTokenSource == source)
    {
        // Ends IsDestroyPending, and leaves nothing to cancel for the OnDestroyed that the destroy
        // below leads to.
        self->_cancellationTokenSource.reset();
    }
    // The source is checked too, for a cancel that arrives after the delay has already finished.
    if (cancelled || source->IsCancellationRequested())
    {
        co_return;
    }
    if (auto* popUp = self->_popUp.Get())
    {
        Engine::Object::Destroy(popUp->GetGameObject());
    }
    self->Destroyed.Raise(*self);
}
} // namespace Hollin::Ui
