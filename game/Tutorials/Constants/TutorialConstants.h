#pragma once

#include "engine/Math/Vector2.h"

namespace Tutorials::Constants
{
// Overlay placement values shared by the tutorials' steps.
struct TutorialConstants
{
    static constexpr float LimiterDonutMlp = 25.0f;
    static constexpr Engine::Vector2 LimiterTrayOffset{0.0f, 50.0f};
};
} // namespace Tutorials::Constants
