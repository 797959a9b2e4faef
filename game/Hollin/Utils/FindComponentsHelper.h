#pragma once

#include <vector>

#include "engine/Core/Runtime.h"

namespace Hollin::Utils
{
// Finds components by an interface they implement, across the loaded scenes (persistent scene first, then
// the scenes in load order, each in hierarchy order).
class FindComponentsHelper
{
public:
    template <class TInterface>
    [[nodiscard]] static std::vector<TInterface*> FindObjectsWithInterface(bool includeInactive = false)
    {
        return Engine::Runtime::Instance().FindObjectsOfType<TInterface>(includeInactive);
    }

    // The first such component, or null.
    template <class TInterface> [[nodiscard]] static TInterface* FindObjectWithInterface(bool includeInactive = false)
    {
        return Engine::Runtime::Instance().FindFirstObjectOfType<TInterface>(includeInactive);
    }
};
} // namespace Hollin::Utils
