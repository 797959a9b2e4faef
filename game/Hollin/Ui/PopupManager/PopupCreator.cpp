/*
 * Instantiates a popup's template under the root and ties template and new CloseablePopup together
 * in one CreatedPopupData, so that the instance can later be found again by its template.
 */
#include "Hollin/Ui/PopupManager/PopupCreator.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"

namespace Hollin::Ui
{
PopupCreator::PopupCreator(std::shared_ptr<Services::IObjectSpawner> objectSpawner, Engine::Transform& root)
    : _objectSpawner(std::move(objectSpawner)), _root(&root)
{
}

std::shared_ptr<CreatedPopupData>
PopupCreator::CreatePopupErased(const std::shared_ptr<const Engine::ObjectTemplate>& popupTemplate)
{
    auto& popup = _objectSpawner->Instantiate<CloseablePopup>(*popupTemplate, *_root);
    return CreatedPopupData::Create(popupTemplate, popup);
}
} // namespace Hollin::Ui
