#pragma once

#include <string>

#include "Hollin/Ads/AdErrorInfo.h"
#include "Hollin/Ads/AdInfo.h"
#include "Hollin/Ads/AdReward.h"
#include "engine/Events/Event.h"

namespace Hollin::Ads
{
// The SDK's callbacks of one ad format, each with the ad unit identifier first. Raised on the main thread.
struct AdFormatCallbacks
{
    Engine::Event<const std::string&, const AdInfo&> Loaded;
    Engine::Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Engine::Event<const std::string&, const AdInfo&> Displayed;
    Engine::Event<const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    Engine::Event<const std::string&, const AdInfo&> Clicked;
    Engine::Event<const std::string&, const AdInfo&> Hidden;
    // Rewarded ads only.
    Engine::Event<const std::string&, const AdReward&, const AdInfo&> ReceivedReward;
};
} // namespace Hollin::Ads
