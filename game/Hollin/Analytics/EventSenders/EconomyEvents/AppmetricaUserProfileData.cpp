#include "Hollin/Analytics/EventSenders/EconomyEvents/AppmetricaUserProfileData.h"

#include "Hollin/Economy/CurrencyId.h"
#include "Progress/IGameCurrency.h"

namespace Hollin::Analytics
{
AppmetricaUserProfileData::AppmetricaUserProfileData(std::shared_ptr<Progress::IWallet> wallet,
                                                     std::shared_ptr<IAppmetricaSdk> sdk)
    : _wallet(std::move(wallet)), _sdk(std::move(sdk))
{
    Report();
}

void AppmetricaUserProfileData::Subscribe()
{
    auto soft = _wallet->GetCurrency(Economy::CurrencyId::Soft);
    auto sdk = _sdk;
    // The currency lives as long as the wallet, which outlives this holder for the whole run.
    soft->Changed().Add([sdk](int /*delta*/) { sdk->ReportUserProfile(); });
}

void AppmetricaUserProfileData::Report() const
{
    _sdk->ReportUserProfile();
}
} // namespace Hollin::Analytics
