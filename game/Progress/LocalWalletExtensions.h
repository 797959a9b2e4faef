#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Progress/ILocalWallet.h"

namespace Progress
{
class LocalWalletExtensions
{
public:
    // Every price covered by the amount of its currency; an empty list is true.
    [[nodiscard]] static bool CanSpend(const ILocalWallet& wallet,
                                       const std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>& prices);
};
} // namespace Progress
