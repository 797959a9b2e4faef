#pragma once

namespace Hollin::Ads
{
// A hook for a network adapter's set-up once the SDK has started; the game needs none and does not subscribe it.
class FacebookAdapterHelper
{
public:
    static void OnSdkInitialized() {}
};
} // namespace Hollin::Ads
