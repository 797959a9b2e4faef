#pragma once

#include <memory>
#include <vector>

#include "Hollin/Services/IObjectSpawner.h"
#include "Meta/UnitsMeta.h"
#include "Progress/IUnitsProgress.h"
#include "Ui/Menu/UiPanel/IndicateableMenuPanel.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::Menu
{
// The units panel of the menu: a cell per player unit of the table, then locked placeholder cells.
class UnitsScreen : public Engine::DI::Injectable<UnitsScreen, IndicateableMenuPanel>
{
public:
    void Setup(std::shared_ptr<const Engine::ObjectTemplate> cellPrefab, Engine::Transform* root, int fakeCount = 10)
    {
        _cellPrefab = std::move(cellPrefab);
        _root = root;
        _fakeCount = fakeCount;
    }

    // Builds the cells from the table and the saved units.
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                   std::shared_ptr<Progress::IUnitsProgress> unitsProgress, std::shared_ptr<Meta::UnitsMeta> unitsMeta);

    // Some real unit can be upgraded now.
    [[nodiscard]] bool IsIndicatorActive() const override;
    [[nodiscard]] const std::vector<Engine::Ref<MenuUnitsCell>>& Cells() const { return _cells; }

private:
    void OnCellIndicatorUpdated() { OnIndicatorUpdated(); }

    std::shared_ptr<const Engine::ObjectTemplate> _cellPrefab;
    Engine::Ref<Engine::Transform> _root;
    int _fakeCount = 10;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _spawner;
    std::vector<Engine::Ref<MenuUnitsCell>> _cells;
};
} // namespace Ui::Menu
