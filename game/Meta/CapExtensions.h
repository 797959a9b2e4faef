#pragma once

#include <vector>

#include "Meta/CapSettings.h"

namespace Meta
{
// The cap rules: a hard cap always holds; a soft cap stops additions but lets decreases and forced adds pass.
class CapExtensions
{
public:
    // 0 for no caps, else the smallest amount.
    [[nodiscard]] static int GetMinCapAmount(const std::vector<CapSettings>& caps);
    // The caps in amount order (stable), each applied to the result of the previous one with the same start.
    [[nodiscard]] static int Apply(const std::vector<CapSettings>& caps, int startValue, int targetValue, bool force);
    // Throws std::logic_error "Logic for Cap: {0} Not Implemented" for a kind without a rule.
    [[nodiscard]] static int Apply(const CapSettings& cap, int startValue, int targetValue, bool force);
};
} // namespace Meta
