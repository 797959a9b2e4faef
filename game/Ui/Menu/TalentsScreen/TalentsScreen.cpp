/*
 * Fills the talents panel when its services are injected: spawns a cell per talent in the table
 * with that talent's progress, then passes the upgrade button's indicator changes on as the
 * panel's own.
 */
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"

#include "Hollin/Utils/TransformExtensions.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"

namespace Ui::Menu
{
void TalentsScreen::Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                              std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                              std::shared_ptr<Meta::TalentsMeta> talentsMeta)
{
    _spawner = std::move(spawner);
    auto& root = *_root;
    // Comes before the loop, or the new cards would be cleared away with the old ones.
    Hollin::Utils::TransformExtensions::DestroyAllChildren(root);
    for (const auto& talent : talentsMeta->Talents())
    {
        auto& cell = _spawner->Instantiate<MenuTalentCell>(*_cellPrefab, root);
        cell.Show(talentsProgress->GetTalent(talent.Id));
    }
    _upgradeButton->IndicatorUpdated.Add(this, &TalentsScreen::OnButtonIndicatorUpdated);
}
} // namespace Ui::Menu
