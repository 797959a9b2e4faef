#pragma once

#include <memory>
#include <vector>

#include "Meta/UnitsMeta.h"
#include "Progress/IUnitsProgress.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::InGame
{
// The in-level shop of allied units: cell i sells player unit i of the units table at its saved level. Injected
// after its cells, which it fills.
class CharacterBuyRoot : public Engine::DI::Injectable<CharacterBuyRoot>
{
public:
    void Setup(std::vector<CharacterBuyCell*> cells, bool isPurchaseable)
    {
        _cells.clear();
        for (auto* cell : cells)
        {
            _cells.emplace_back(cell);
        }
        _isPurchaseable = isPurchaseable;
    }
    void Construct(std::shared_ptr<Meta::UnitsMeta> unitsMeta, std::shared_ptr<Progress::IUnitsProgress> progress);

    [[nodiscard]] std::vector<CharacterBuyCell*> Cells() const;
    [[nodiscard]] bool IsPurchaseable() const { return _isPurchaseable; }

private:
    std::vector<Engine::Ref<CharacterBuyCell>> _cells;
    bool _isPurchaseable = true;
};
} // namespace Ui::InGame
