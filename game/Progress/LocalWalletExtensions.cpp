#include "Progress/LocalWalletExtensions.h"

namespace Progress
{
bool LocalWalletExtensions::CanSpend(const ILocalWallet& wallet,
                                     const std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>& prices)
{
    for (const auto& price : prices)
    {
        // A price entry that is not a currency is held as null and costs nothing.
        if (price != nullptr && wallet.GetCurrency(price->Id())->Amount() < price->Amount())
        {
            return false;
        }
    }
    return true;
}
} // namespace Progress
