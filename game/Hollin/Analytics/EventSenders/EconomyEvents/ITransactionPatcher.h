#pragma once

#include "Hollin/Economy/CompletedTransaction.h"

namespace Hollin::Analytics
{
// Adjusts a transaction as it came from the economy before it is reported.
class ITransactionPatcher
{
public:
    virtual ~ITransactionPatcher() = default;
    virtual void PatchTransaction(const Economy::CompletedTransaction& transaction) = 0;
};
} // namespace Hollin::Analytics
