#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "Hollin/AssetLoading/IAssetProvider.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Ui/PopupManager/CreatedPopupData.h"
#include "Hollin/Ui/PopupManager/IPopupCreator.h"
#include "Hollin/Ui/PopupManager/PayloadedPopup.h"
#include "Hollin/Ui/PopupManager/Popup.h"
#include "Hollin/Ui/PopupManager/PopupReference.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "engine/Async/Task.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Canvas.h"

namespace Hollin::Ui
{
// The popup host of one scene: makes each popup from its template on first show, keeps that one instance for
// re-use (a closed one for 30 s), brings the shown popup to the front and tells listeners about opens and closes.
// Any number of popups can be open at once; the last one shown is in front.
class PopUpManager : public Engine::DI::Injectable<PopUpManager>
{
public:
    // The template's parts.
    void Setup(Engine::Canvas* canvas, Engine::GameObject* screenBlock, Engine::Transform* popupsRoot);
    void Construct(std::shared_ptr<PopupMangerRegistry> registry,
                   std::shared_ptr<AssetLoading::IAssetProvider> assetProvider,
                   std::shared_ptr<Services::IObjectSpawner> objectSpawner);

    Engine::Event<CloseablePopup&> PopupOpened;
    Engine::Event<CloseablePopup&> PopupClosed;

    // The canvas draws in screen space through the camera.
    void SetCamera(Engine::Camera* camera);

    // Shows a popup without data; an exception from its Show reaches the caller (no screen-block change, no
    // PopupOpened).
    template <class T> T& ShowPopup(const PopupTemplate<T>& popupTemplate)
    {
        static_assert(std::is_base_of_v<Popup, T>, "a popup without payload derives from Popup");
        auto& popup = static_cast<T&>(FindOrCreate(popupTemplate));
        popup.Show();
        SetScreenBlocked(false);
        PopupOpened.Raise(popup);
        return popup;
    }

    // Shows a popup with data; an exception from its Show is logged, and PopupOpened is raised all the same.
    template <class TPopup, class TPayload = typename TPopup::PayloadType>
    TPopup& ShowPopup(const PopupTemplate<TPopup>& popupTemplate, std::type_identity_t<TPayload> payload)
    {
        static_assert(std::is_base_of_v<PayloadedPopup<TPayload>, TPopup>,
                      "a popup with payload derives from PayloadedPopup");
        auto& popup = static_cast<TPopup&>(FindOrCreate(popupTemplate));
        try
        {
            popup.Show(std::move(payload));
            SetScreenBlocked(false);
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error(fmt::format("Error showing popup: {}", e.what()));
        }
        PopupOpened.Raise(popup);
        return popup;
    }

    // The same for popups stored as separate assets; input is blocked while the template loads, and a failed load
    // fails the task. The loaded template is the cache key from then on.
    template <class T> Engine::Task<T*> ShowPopup(PopupReference<T> reference)
    {
        PopupTemplate<T> loaded = co_await LoadTemplate(reference.Asset());
        co_return &ShowPopup<T>(loaded);
    }
    template <class TPopup, class TPayload = typename TPopup::PayloadType>
    Engine::Task<TPopup*> ShowPopup(PopupReference<TPopup> reference, std::type_identity_t<TPayload> payload)
    {
        PopupTemplate<TPopup> loaded = co_await LoadTemplate(reference.Asset());
        co_return &ShowPopup<TPopup, TPayload>(loaded, std::move(payload));
    }

    // Whether the first cached popup of exactly class T is open.
    template <class T> [[nodiscard]] bool IsOpened() const { return IsOpened(typeid(T)); }
    [[nodiscard]] bool IsOpened(const std::type_info& popupClass) const;
    // That same popup while it is open, else null.
    template <class T> [[nodiscard]] T* FindOpenedPopup() const
    {
        const auto* entry = FindFirstOfClass(typeid(T));
        return entry != nullptr && entry->IsOpened() ? static_cast<T*>(entry->PopUp()) : nullptr;
    }
    [[nodiscard]] int OpenedPopupsCount() const;
    // Closes every open popup, in the order they were first made.
    void CloseAllPopups();

    [[nodiscard]] const std::vector<std::shared_ptr<CreatedPopupData>>& CreatedPopups() const { return _createdPopups; }
    [[nodiscard]] Engine::GameObject* ScreenBlock() const { return _screenBlock.Get(); }
    [[nodiscard]] Engine::Transform* PopupsRoot() const { return _popupsRoot.Get(); }

protected:
    void OnDestroy() override;

private:
    template <class T> CloseablePopup& FindOrCreate(const PopupTemplate<T>& popupTemplate)
    {
        if (auto* cached = FindCached(popupTemplate.Asset))
        {
            return *cached;
        }
        return Add(_popupCreator->CreatePopup(popupTemplate));
    }
    // The cached instance of the template, moved in front of the other popups; null when there is none.
    CloseablePopup* FindCached(const std::shared_ptr<const Engine::ObjectTemplate>& popupTemplate);
    CloseablePopup& Add(std::shared_ptr<CreatedPopupData> data);
    [[nodiscard]] const CreatedPopupData* FindFirstOfClass(const std::type_info& type) const;
    void SetScreenBlocked(bool blocked);
    Engine::Task<std::shared_ptr<const Engine::ObjectTemplate>>
    LoadTemplate(Engine::AssetReference<Engine::ObjectTemplate> asset);
    void Remove(CreatedPopupData& data);
    void OnPopupClosed(CreatedPopupData& data);
    void OnPopupDestroyed(CreatedPopupData& data);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _screenBlock;
    Engine::Ref<Engine::Transform> _popupsRoot;
    std::shared_ptr<IPopupCreator> _popupCreator;
    std::shared_ptr<AssetLoading::IAssetProvider> _assetProvider;
    std::shared_ptr<PopupMangerRegistry> _registry;
    std::vector<std::shared_ptr<CreatedPopupData>> _createdPopups;
};
} // namespace Hollin::Ui
