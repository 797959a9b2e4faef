#pragma once

#include "Hollin/Economy/EconomyTransactionResult.h"

namespace Hollin::Economy
{
class EconomyTransactionResultExtensions
{
public:
    // The spend's lists followed by the add's; the data of both, the first value of a repeated key kept. Throws
    // std::logic_error "One of results was NOT Success" when the two success flags differ.
    [[nodiscard]] static EconomyTransactionResult MergeWith(const EconomyTransactionResult& result,
                                                            const EconomyTransactionResult& other);
};
} // namespace Hollin::Economy
