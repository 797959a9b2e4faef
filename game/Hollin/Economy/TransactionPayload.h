#pragma once

#include <memory>

#include "Hollin/Economy/CompletedTransaction.h"

namespace Hollin::Economy
{
// The argument of Collected: the collection and the caller's analytics flag.
struct TransactionPayload
{
    std::shared_ptr<CompletedTransaction> Transaction;
    bool SendAnalytics = false;
};
} // namespace Hollin::Economy
