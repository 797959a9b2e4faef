#pragma once

#include <string>

#include "Hollin/Ads/Base/AdPayload.h"
#include "engine/Events/EventView.h"

namespace Hollin::Ads
{
// (source, network)
using AdClickedEvent = Engine::Event<const AdPayload&, const std::string&>;
using AdClickedEventView = Engine::EventView<const AdPayload&, const std::string&>;
// (network)
using AdLoadedEvent = Engine::Event<const std::string&>;
using AdLoadedEventView = Engine::EventView<const std::string&>;
// (payload, network)
using AdWatchedEvent = Engine::Event<const AdPayload&, const std::string&>;
using AdWatchedEventView = Engine::EventView<const AdPayload&, const std::string&>;
// (source, reason)
using AdLoadFailEvent = Engine::Event<const AdPayload&, const std::string&>;
using AdLoadFailEventView = Engine::EventView<const AdPayload&, const std::string&>;
// (source, network, reason)
using AdShowFailEvent = Engine::Event<const AdPayload&, const std::string&, const std::string&>;
using AdShowFailEventView = Engine::EventView<const AdPayload&, const std::string&, const std::string&>;
} // namespace Hollin::Ads
