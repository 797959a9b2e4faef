/*
 * Pairs buy cells with player units by index and shows each unit at its saved level. The cells
 * must be in place and injected themselves before Construct runs, since their Show uses the wallet
 * and progress.
 */
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"

#include <algorithm>

#include "engine/Log/Log.h"

namespace Ui::InGame
{
void CharacterBuyRoot::Construct(std::shared_ptr<Meta::UnitsMeta> unitsMeta,
                                 std::shared_ptr<Progress::IUnitsProgress> progress)
{
    const auto& units = unitsMeta->PlayerUnits();
    for (size_t i = 0; i < _cells.size(); ++i)
    {
        auto* cell = _cells[i].Get();
        if (cell == nullptr)
        {
            continue;
        }
        if (i >= units.size())
        {
            Engine::Log::ErrorF("More ally cells than player units: cell {} has no unit", i);
            continue;
        }
        const auto& rows = units[i].MetasByLevel();
        // Besides having nothing to show, an empty table would give std::clamp an upper bound of
        // -1, below its lower bound.
        if (rows.empty())
        {
            continue;
        }
        const int level = progress->GetUnit(units[i].Id)->Level();
        // A saved level past the table shows the last row rather than reading past it.
        const auto row = static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1));
        // With 3 rows, level 1 shows row 0, level 5 shows row 2, and level 0 is raised to row 0.
        cell->Show(rows[row]);
    }
}

std::vector<CharacterBuyCell*> CharacterBuyRoot::Cells() const
{
    std::vector<CharacterBuyCell*> cells;
    for (const auto& cell : _cells)
    {
        // Missing cells stay in the list as null, so positions still match the unit indices.
        cells.push_back(cell.Get());
    }
    return cells;
}
} // namespace Ui::InGame
