/*
 * Records calls and finishes its start synchronously.
 */
#include "Hollin/Analytics/SdkProviders/LocalSocialSdk.h"

namespace Hollin::Analytics
{
void LocalSocialSdk::Init(std::function<void()> initialized)
{
    _sink.Append({{"call", "init"}});
    // Set before the callback, so code run from it already sees the SDK as initialised.
    _initialized = true;
    if (initialized)
    {
        initialized();
    }
}

void LocalSocialSdk::ActivateApp()
{
    _sink.Append({{"call", "activate_app"}});
}
} // namespace Hollin::Analytics
