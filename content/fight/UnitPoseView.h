#pragma once

#include "art/UnitFigures.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class SkeletonAnimator;
class SpriteRenderer;
class Image;
} // namespace Engine

namespace Content
{
// Draws a unit in the pose its skeleton plays: every late update it shows the figure frame of the current
// animation and time, on a sprite renderer in the fight or an image in the menus. The unit's id comes from the
// skeleton's data ("<unit id>-<variant>").
class UnitPoseView : public Engine::Component
{
public:
    void Setup(Engine::SkeletonAnimator& skeleton, Engine::SpriteRenderer* renderer, Engine::Image* image, bool enemy);

protected:
    void LateUpdate() override;

private:
    // The frame shown last and what picked it: most frames show the same one again.
    struct Shown
    {
        Engine::SkeletonDataPtr Data;
        bool Enemy = false;
        UnitPose Pose = UnitPose::Idle;
        int Index = -1;
        Engine::SpritePtr Frame;
    };

    Engine::Ref<Engine::SkeletonAnimator> _skeleton;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::Image> _image;
    bool _enemy = false;
    Shown _shown;
};
} // namespace Content
