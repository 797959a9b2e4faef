/*
 * Declares a condition that joins three sources: the price table from the stats, the talent levels
 * from the progress, and the balance from the economy. It stores no result, so each call to
 * IsPassed works from their present values.
 */
#pragma once

#include <memory>

#include "Hollin/Economy/EconomyService.h"
#include "Meta/BaseStats.h"
#include "Progress/ITalentsProgress.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// The player can pay the next talent upgrade, priced by the number of upgrades bought so far.
class CanUpgradeAnyTalent final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Meta::BaseStats>, std::shared_ptr<Progress::ITalentsProgress>,
                                    std::shared_ptr<Hollin::Economy::EconomyService>>;

    // The parameters follow the order of the Inject list above; change both together.
    CanUpgradeAnyTalent(std::shared_ptr<Meta::BaseStats> stats, std::shared_ptr<Progress::ITalentsProgress> talents,
                        std::shared_ptr<Hollin::Economy::EconomyService> economy)
        : _stats(std::move(stats)), _talents(std::move(talents)), _economy(std::move(economy))
    {
    }
    // Also false when the price table is empty.
    [[nodiscard]] bool IsPassed() const override;

private:
    std::shared_ptr<Meta::BaseStats> _stats;
    std::shared_ptr<Progress::ITalentsProgress> _talents;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
};
} // namespace Tutorials::Tutorial
