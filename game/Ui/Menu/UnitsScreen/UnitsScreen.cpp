/*
 * Builds the unit cells under one root and answers whether any of them is ready to upgrade.
 * Construct empties the root first, then adds the real cells and the placeholders after them, so
 * Setup must already have given the prefab and the root. Only real cells enter _cells, which keeps
 * the placeholders out of the indicator.
 */
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"

#include "Hollin/Utils/TransformExtensions.h"
#include "Progress/SavedUnit.h"

namespace Ui::Menu
{
void UnitsScreen::Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                            std::shared_ptr<Progress::IUnitsProgress> unitsProgress,
                            std::shared_ptr<Meta::UnitsMeta> unitsMeta)
{
    _spawner = std::move(spawner);
    auto& root = *_root;
    Hollin::Utils::TransformExtensions::DestroyAllChildren(root);
    _cells.clear();
    for (const auto& unit : unitsMeta->PlayerUnits())
    {
        auto& cell = _spawner->Instantiate<MenuUnitsCell>(*_cellPrefab, root);
        cell.Show(unitsProgress->GetUnit(unit.Id));
        // Subscribed after Show, so whatever the cell raises while filling itself does not reach
        // the screen.
        cell.IndicatorUpdated.Add(this, &UnitsScreen::OnCellIndicatorUpdated);
        _cells.emplace_back(&cell);
    }
    // Placeholders stand for units still to come: never injected, never updated.
    Engine::TemplateOptions options;
    options.Parent = &root;
    for (int i = 0; i < _fakeCount; ++i)
    {
        auto& object = _cellPrefab->Instantiate(options);
        if (auto* cell = object.GetComponent<MenuUnitsCell>())
        {
            cell->Show(std::make_shared<Progress::SavedUnit>(std::string(), false));
        }
    }
}

bool UnitsScreen::IsIndicatorActive() const
{
    for (const auto& cell : _cells)
    {
        if (const auto* target = cell.Get(); target != nullptr && target->IsReadyToUpgrade())
        {
            return true;
        }
    }
    return false;
}
} // namespace Ui::Menu
