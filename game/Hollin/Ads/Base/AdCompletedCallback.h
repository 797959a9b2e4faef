#pragma once

#include <functional>

namespace Hollin::Ads
{
// The one answer to a show request: whether the reward was earned.
using AdCompletedCallback = std::function<void(bool isRewarded)>;
} // namespace Hollin::Ads
