#pragma once

#include <array>
#include <string_view>

namespace Meta
{
// What the guiding character plays while it talks.
class TutorialPopupEmotionId
{
public:
    static constexpr std::string_view Talking = "talking";
    static constexpr std::string_view WavePaw = "wave-paw";
    static constexpr std::string_view Sitting = "sitting";

    static constexpr std::array<std::string_view, 3> kValues{Talking, WavePaw, Sitting};
};
} // namespace Meta
