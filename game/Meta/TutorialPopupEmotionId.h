#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// What the guiding character plays while it talks.
class TutorialPopupEmotionId
{
public:
    static constexpr std::string_view Talking = "talking";
    static constexpr std::string_view WavePaw = "wave-paw";
    static constexpr std::string_view Sitting = "sitting";

    HOLLIN_CONSTANTS(TutorialPopupEmotionId, Talking, WavePaw, Sitting)
};
} // namespace Meta
