#pragma once

#include <string>

#include "engine/Rendering/Sprite.h"

namespace Content
{
// The poses a unit figure is drawn in; the skeleton's animations map onto them.
enum class UnitPose
{
    Idle,
    Walk,
    Attack,
    Hit,
    Death,
};

// Procedural unit figures: one look per unit kind (the part of the id before the dash: swordsman, archer, tank,
// spearman, demolitionist, axeman, bombardier) and side (the player's soldiers or the enemy's orcs), with the tier
// (the number after the dash) in the trim, drawn frame by frame in each pose. Frames are made once and shared.
class UnitFigures
{
public:
    static constexpr int kFrames = 6;

    // The frame of a pose at progress (0 to 1 through its animation); frames are cached and their painters
    // registered on first use.
    [[nodiscard]] static Engine::SpritePtr Frame(const std::string& unitId, bool enemy, UnitPose pose, float progress);
    // Which of a pose's frames shows at progress: Frame gives one sprite for every progress of one index.
    [[nodiscard]] static int FrameIndex(float progress);
    // The pose an animation of the unit skeletons shows ("Walk", "Idle", "Hit", "Death", "Show"; anything else
    // is an attack).
    [[nodiscard]] static UnitPose PoseOf(const std::string& animation);
};
} // namespace Content
