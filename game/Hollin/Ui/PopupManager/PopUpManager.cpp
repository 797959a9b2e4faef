/*
 * Keeps the list of cached popup entries, loads popup templates and switches the screen block.
 * Entries join through Add, which subscribes to their Closed and Destroyed events, and leave
 * through Remove, which undoes both. A close is only passed on as PopupClosed and the entry stays
 * cached for reuse, while the end of its destroy timer removes it. Setup has to come before
 * Construct, which reads the popups root once and creates the popup creator with it.
 */
#include "Hollin/Ui/PopupManager/PopUpManager.h"

#include <algorithm>

#include "Hollin/Ui/PopupManager/PopupCreator.h"
#include "engine/Camera/Camera.h"

namespace Hollin::Ui
{
namespace
{
constexpr float kPlaneDistance = 7.0f;
}

void PopUpManager::Setup(Engine::Canvas* canvas, Engine::GameObject* screenBlock, Engine::Transform* popupsRoot)
{
    _canvas = canvas;
    _screenBlock = screenBlock;
    _popupsRoot = popupsRoot;
}

void PopUpManager::Construct(std::shared_ptr<PopupMangerRegistry> registry,
                             std::shared_ptr<AssetLoading::IAssetProvider> assetProvider,
                             std::shared_ptr<Services::IObjectSpawner> objectSpawner)
{
    _registry = std::move(registry);
    _assetProvider = std::move(assetProvider);
    // Without a configured root, popups go under the manager's own transform.
    Engine::Transform& root = _popupsRoot.Get() != nullptr ? *_popupsRoot.Get() : GetTransform();
    _popupCreator = std::make_shared<PopupCreator>(std::move(objectSpawner), root);
    _registry->Register(*this);
}

void PopUpManager::OnDestroy()
{
    // Null when the object is destroyed before Construct has run.
    if (_registry)
    {
        _registry->UnRegister(*this);
    }
}

void PopUpManager::SetCamera(Engine::Camera* camera)
{
    if (auto* canvas = _canvas.Get())
    {
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(kPlaneDistance);
    }
}

// More than a lookup: a hit is moved to the end of its siblings, and an entry whose popup is gone
// is removed. Templates match by pointer, so two template objects with equal content are different
// keys.
CloseablePopup* PopUpManager::FindCached(const std::shared_ptr<const Engine::ObjectTemplate>& popupTemplate)
{
    auto found = std::find_if(_createdPopups.begin(), _createdPopups.end(),
                              [&](const auto& data) { return data->Prefab() == popupTemplate; });
    if (found == _createdPopups.end())
    {
        return nullptr;
    }
    auto* popup = (*found)->PopUp();
    if (popup == nullptr)
    {
        // Destroyed by something other than its timer: forget it and make a new one.
        Remove(**found);
        return nullptr;
    }
    popup->GetTransform().SetAsLastSibling();
    return popup;
}

// Expects an entry whose popup is still alive, since the popup is returned by reference.
CloseablePopup& PopUpManager::Add(std::shared_ptr<CreatedPopupData> data)
{
    data->Destroyed.Add(this, &PopUpManager::OnPopupDestroyed);
    data->Closed.Add(this, &PopUpManager::OnPopupClosed);
    _createdPopups.push_back(data);
    return *data->PopUp();
}

// Erasing may release the last reference to the entry, so a caller that goes on using it must hold
// its own.
void PopUpManager::Remove(CreatedPopupData& data)
{
    data.Destroyed.Remove(this, &PopUpManager::OnPopupDestroyed);
    data.Closed.Remove(this, &PopUpManager::OnPopupClosed);
    std::erase_if(_createdPopups, [&](const auto& entry) { return entry.get() == &data; });
}

const CreatedPopupData* PopUpManager::FindFirstOfClass(const std::type_info& type) const
{
    for (const auto& data : _createdPopups)
    {
        const auto* popup = data->PopUp();
        // Compares the exact run-time class; a popup derived from the asked class does not match.
        if (popup != nullptr && typeid(*popup) == type)
        {
            return data.get();
        }
    }
    return nullptr;
}

bool PopUpManager::IsOpened(const std::type_info& popupClass) const
{
    // The answer comes from the first live entry of the class in the order of adding, even when
    // other templates gave further entries of it.
    const auto* entry = FindFirstOfClass(popupClass);
    return entry != nullptr && entry->IsOpened();
}

int PopUpManager::OpenedPopupsCount() const
{
    // Closed entries waiting for their timer are left out: three cached popups with one closed
    // give 2.
    return static_cast<int>(
        std::count_if(_createdPopups.begin(), _createdPopups.end(), [](const auto& data) { return data->IsOpened(); }));
}

void PopUpManager::CloseAllPopups()
{
    // A snapshot: a close handler may show another popup, which this call must not close.
    const auto entries = _createdPopups;
    for (const auto& data : entries)
    {
        // Checked at each turn, as the handlers of an earlier close may have closed or destroyed
        // this popup.
        if (auto* popup = data->PopUp(); popup != nullptr && data->IsOpened())
        {
            popup->Close();
        }
    }
}

void PopUpManager::SetScreenBlocked(bool blocked)
{
    if (auto* block = _screenBlock.Get())
    {
        block->SetActive(blocked);
    }
}

Engine::Task<std::shared_ptr<const Engine::ObjectTemplate>>
PopUpManager::LoadTemplate(Engine::AssetReference<Engine::ObjectTemplate> asset)
{
    // Set before the load can suspend. This method leaves the block on, after success as well as
    // after a throw, so lifting it is up to the caller.
    SetScreenBlocked(true);
    auto loaded =
        co_await _assetProvider->Load<Engine::ObjectTemplate>(asset, AssetLoading::AssetUnloadOption::Default);
    if (!loaded)
    {
        // An empty result becomes an exception, so the returned template is never null.
        throw std::runtime_error("Failed to load popup template " + asset.AssetGuid);
    }
    co_return std::shared_ptr<const Engine::ObjectTemplate>(std::move(loaded));
}

void PopUpManager::OnPopupClosed(CreatedPopupData& data)
{
    if (auto* popup = data.PopUp())
    {
        // The entry's event follows the object's disable, so a deactivation that bypasses Close()
        // is reported as well.
        PopupClosed.Raise(*popup);
    }
}

void PopUpManager::OnPopupDestroyed(CreatedPopupData& data)
{
    // Held for the call: removing the entry drops the list's reference.
    auto keep = data.shared_from_this();
    Remove(data);
}
} // namespace Hollin::Ui
