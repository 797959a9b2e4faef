#pragma once

#include <memory>

#include "Hollin/Economy/IEconomyProduct.h"
#include "engine/Async/Task.h"
#include "engine/Math/Vector3.h"

namespace Core::ActionStage
{
// The coins of a won wave flying from a world point to their counter; the task ends when they have arrived.
class IMoneyFlight
{
public:
    virtual ~IMoneyFlight() = default;
    virtual Engine::Task<> Show(Engine::Vector3 worldPosition,
                                std::shared_ptr<const Hollin::Economy::IEconomyProduct> product) = 0;
};
} // namespace Core::ActionStage
