/*
 * Limits a wanted currency amount by its caps. The list overload sorts a copy and hands each
 * result to the next cap as the new target, while the start value stays the same for the whole
 * chain.
 */
#include "Meta/CapExtensions.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Meta
{
int CapExtensions::GetMinCapAmount(const std::vector<CapSettings>& caps)
{
    if (caps.empty())
    {
        return 0;
    }
    return std::ranges::min(caps, {}, &CapSettings::Amount).Amount();
}

int CapExtensions::Apply(const std::vector<CapSettings>& caps, int startValue, int targetValue, bool force)
{
    std::vector<CapSettings> ordered = caps;
    std::ranges::stable_sort(ordered, {}, &CapSettings::Amount);
    for (const auto& cap : ordered)
    {
        targetValue = Apply(cap, startValue, targetValue, force);
    }
    return targetValue;
}

int CapExtensions::Apply(const CapSettings& cap, int startValue, int targetValue, bool force)
{
    switch (cap.Cap())
    {
    case CurrencyCap::Hard:
        return std::min(cap.Amount(), targetValue);
    case CurrencyCap::Soft:
        if (targetValue < startValue || force)
        {
            return targetValue;
        }
        // A start already above the soft cap is kept, not cut down: cap 100, start 120 and target
        // 130 give 120.
        if (cap.Amount() < startValue)
        {
            return startValue;
        }
        return std::min(cap.Amount(), targetValue);
    }
    // Reached by a value that is neither enumerator, for instance one cast from another integer.
    throw std::logic_error(fmt::format("Logic for Cap: {} Not Implemented", static_cast<int>(cap.Cap())));
}
} // namespace Meta
