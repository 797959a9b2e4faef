#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Hollin::Ui
{
// One cached popup instance and the template it was made from. A closed instance stays cached for
// PopupDestroyDelay seconds, then it is destroyed; opening it again within that time cancels the destroy.
class CreatedPopupData : public std::enable_shared_from_this<CreatedPopupData>
{
public:
    static constexpr int PopupDestroyDelay = 30;

    // Listens to the instance's enable, disable and destroy from here on.
    [[nodiscard]] static std::shared_ptr<CreatedPopupData> Create(std::shared_ptr<const Engine::ObjectTemplate> prefab,
                                                                  CloseablePopup& popUp);

    CreatedPopupData(std::shared_ptr<const Engine::ObjectTemplate> prefab, CloseablePopup& popUp);

    Engine::Event<CreatedPopupData&> Closed;
    Engine::Event<CreatedPopupData&> Destroyed;

    // The cache key.
    [[nodiscard]] const std::shared_ptr<const Engine::ObjectTemplate>& Prefab() const { return _prefab; }
    // Null once the instance has been destroyed.
    [[nodiscard]] CloseablePopup* PopUp() const { return _popUp.Get(); }
    [[nodiscard]] bool IsOpened() const { return _isOpened; }
    [[nodiscard]] bool IsDestroyPending() const { return _cancellationTokenSource != nullptr; }

private:
    void Subscribe();
    void OnEnabled();
    void OnDisabled();
    void OnDestroyed();
    void CancelPendingDestroy();
    static Engine::Task<> DestroyDelayed(std::shared_ptr<CreatedPopupData> self);

    std::shared_ptr<const Engine::ObjectTemplate> _prefab;
    Engine::Ref<CloseablePopup> _popUp;
    bool _isOpened = true;
    std::shared_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
};
} // namespace Hollin::Ui
