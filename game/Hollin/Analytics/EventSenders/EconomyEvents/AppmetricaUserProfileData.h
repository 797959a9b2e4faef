#pragma once

#include <memory>

#include "Hollin/Analytics/SdkProviders/IAppmetricaSdk.h"
#include "Progress/IWallet.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Keeps the event-analytics SDK's user profile up to date: reported when made and, once subscribed, on every change
// of "soft". The profile carries no attributes. Nothing in the game creates it.
class AppmetricaUserProfileData
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::IWallet>, std::shared_ptr<IAppmetricaSdk>>;

    AppmetricaUserProfileData(std::shared_ptr<Progress::IWallet> wallet, std::shared_ptr<IAppmetricaSdk> sdk);

    void Subscribe();

private:
    void Report() const;

    std::shared_ptr<Progress::IWallet> _wallet;
    std::shared_ptr<IAppmetricaSdk> _sdk;
};
} // namespace Hollin::Analytics
