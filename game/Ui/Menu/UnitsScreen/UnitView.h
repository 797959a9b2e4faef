#pragma once

#include <memory>

#include "Progress/ISavedUnit.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
// One look of a units cell (unlocked or locked).
class UnitView : public Engine::Component
{
public:
    virtual void Show(std::shared_ptr<Progress::ISavedUnit> unitData) = 0;
    void Hide() { GetGameObject().SetActive(false); }
};
} // namespace Ui::Menu
