#pragma once

#include "Ui/Menu/UnitsScreen/UnitView.h"

namespace Ui::Menu
{
// The locked look of a units cell.
class UnitClosedView : public UnitView
{
public:
    void Show(std::shared_ptr<Progress::ISavedUnit> /*unitData*/) override { GetGameObject().SetActive(true); }
};
} // namespace Ui::Menu
