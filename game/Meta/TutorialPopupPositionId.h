/*
 * Spells the popup positions as compile-time text; a new one must also join the HOLLIN_CONSTANTS
 * list, and TutorialStepMeta::CreateDefault repeats "Bot" as a literal.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// Where the tutorial's message popup stands.
class TutorialPopupPositionId
{
public:
    static constexpr std::string_view Bot = "Bot";
    static constexpr std::string_view Center = "Center";
    static constexpr std::string_view Top = "Top";
    static constexpr std::string_view BetweenBagAndStats = "BetweenBagAndStats";

    HOLLIN_CONSTANTS(TutorialPopupPositionId, Bot, Center, Top, BetweenBagAndStats)
};
} // namespace Meta
