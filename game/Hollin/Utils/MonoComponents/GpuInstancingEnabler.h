#pragma once

#include "engine/Core/Component.h"

namespace Hollin::Utils
{
// Marks an object drawn with instancing. Our renderer batches without per-object property blocks, so there is
// nothing to prepare; templates carry it so their set of components stays as authored.
class GpuInstancingEnabler : public Engine::Component
{
};
} // namespace Hollin::Utils
