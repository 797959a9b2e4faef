#pragma once

#include <memory>

#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Ui/PopupManager/IPopupCreator.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Hollin::Ui
{
// Instantiates popups under one root through the object spawner, so their services come from its container.
class PopupCreator : public IPopupCreator
{
public:
    PopupCreator(std::shared_ptr<Services::IObjectSpawner> objectSpawner, Engine::Transform& root);

protected:
    std::shared_ptr<CreatedPopupData>
    CreatePopupErased(const std::shared_ptr<const Engine::ObjectTemplate>& popupTemplate) override;

private:
    std::shared_ptr<Services::IObjectSpawner> _objectSpawner;
    Engine::Ref<Engine::Transform> _root;
};
} // namespace Hollin::Ui
