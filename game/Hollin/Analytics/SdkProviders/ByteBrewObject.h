#pragma once

#include "engine/Core/Component.h"

namespace Hollin::Analytics
{
// The second analytics SDK's own object; it must sit under the analytics service's object.
class ByteBrewObject : public Engine::Component
{
};
} // namespace Hollin::Analytics
