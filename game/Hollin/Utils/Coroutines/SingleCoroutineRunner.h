#pragma once

#include "engine/Core/Component.h"

namespace Hollin::Utils
{
// A plain host component for one routine; it has no behaviour of its own.
class SingleCoroutineRunner : public Engine::Component
{
};
} // namespace Hollin::Utils
