#pragma once

#include "Hollin/Economy/EconomyTransactionResult.h"

namespace Hollin::Economy
{
// Nothing to report: no lists, no data.
class FailedEconomyTransactionResult final : public EconomyTransactionResult
{
public:
    FailedEconomyTransactionResult() : EconomyTransactionResult(false, {}, {}, {}, nullptr) {}
};
} // namespace Hollin::Economy
