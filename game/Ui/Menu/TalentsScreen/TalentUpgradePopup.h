/*
 * Turns its object on and hands the talent to the card given in Setup; the card is held as a Ref
 * and looked up again at Show, so without one the popup still opens, just with no card filled.
 */
#pragma once

#include "Hollin/Ui/PopupManager/PayloadedPopup.h"
#include "Progress/TalentInfo.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"
#include "engine/Core/Ref.h"

namespace Ui::Menu
{
// Shows the card of the talent an upgrade has just raised.
class TalentUpgradePopup : public Hollin::Ui::PayloadedPopup<Progress::TalentInfo>
{
public:
    void Setup(MenuTalentCell* cell) { _cell = cell; }

    void Show(Progress::TalentInfo talent) override
    {
        GetGameObject().SetActive(true);
        if (auto* cell = _cell.Get())
        {
            cell->Show(std::move(talent));
        }
    }

    [[nodiscard]] MenuTalentCell* Cell() const { return _cell.Get(); }

private:
    Engine::Ref<MenuTalentCell> _cell;
};
} // namespace Ui::Menu
