/*
 * Declares a condition that matches the player's unit levels with the price rows in the unit data
 * and asks the economy about the cost. One payable unit is enough, and the search ends there.
 */
#pragma once

#include <memory>

#include "Hollin/Economy/EconomyService.h"
#include "Meta/UnitsMeta.h"
#include "Progress/IUnitsProgress.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// Some player unit below its last level whose upgrade price the player can pay now (locked units included).
class CanUpgradeAnyUnit final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::IUnitsProgress>, std::shared_ptr<Meta::UnitsMeta>,
                                    std::shared_ptr<Hollin::Economy::EconomyService>>;

    CanUpgradeAnyUnit(std::shared_ptr<Progress::IUnitsProgress> units, std::shared_ptr<Meta::UnitsMeta> unitsMeta,
                      std::shared_ptr<Hollin::Economy::EconomyService> economy)
        : _units(std::move(units)), _unitsMeta(std::move(unitsMeta)), _economy(std::move(economy))
    {
    }
    // With 3 rows, a unit at level 1 or 2 is checked against row 0 or 1; at level 3 it has no
    // further upgrade and is passed over.
    [[nodiscard]] bool IsPassed() const override;

private:
    std::shared_ptr<Progress::IUnitsProgress> _units;
    std::shared_ptr<Meta::UnitsMeta> _unitsMeta;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
};
} // namespace Tutorials::Tutorial
