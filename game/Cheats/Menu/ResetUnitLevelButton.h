#pragma once

#include <memory>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Progress
{
class IUnitsProgress;
}

namespace Ui::Menu
{
class UnitUpgradePopup;
}

namespace Cheats::Menu
{
// Puts the unit of its upgrade popup back to level 1 and saves the units.
class ResetUnitLevelButton : public Engine::DI::Injectable<ResetUnitLevelButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Progress::IUnitsProgress> unitsProgress)
    {
        _unitsProgress = std::move(unitsProgress);
    }
    void SetPopup(Engine::Ref<Ui::Menu::UnitUpgradePopup> popup) { _popup = std::move(popup); }

protected:
    void OnClicked() override;

private:
    Engine::Ref<Ui::Menu::UnitUpgradePopup> _popup;
    std::shared_ptr<Progress::IUnitsProgress> _unitsProgress;
};
} // namespace Cheats::Menu
