#pragma once

#include <functional>

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
class LinePath;
}

namespace CustomTools::TutorialUI
{
// The overlay's pointing hand: taps a spot, points at it, drags from one spot to another again and again, or
// traces a path. Positions are anchored positions of its rect in the overlay root's space. Everything it does
// is frame-stepped on its own object, so hiding it ends whatever it was doing.
class Finger : public Engine::Component
{
public:
    using PointSource = std::function<Engine::Vector2()>;
    // Builds a finger like this one under the parent: the engine copies objects through their builders.
    using CloneBuilder = std::function<Finger&(Engine::Transform& parent)>;

    void SetFingerRect(Engine::RectTransform& rect) { _fingerRect = &rect; }
    void SetAnimation(Engine::Animation& animation) { _animation = &animation; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
    void SetCanvas(Engine::Canvas* canvas) { _canvas = canvas; }
    void SetTransparencyGroup(Engine::CanvasGroup& group) { _transparencyCanvasGroup = &group; }
    void SetDefaultScale(float scale) { _defaultScale = scale; }
    void SetClips(Engine::AnimationClipPtr press, Engine::AnimationClipPtr unpress, Engine::AnimationClipPtr click,
                  Engine::AnimationClipPtr pointOut);

    [[nodiscard]] Engine::Vector2 Position() const { return _fingerRect->AnchoredPosition(); }
    [[nodiscard]] bool IsTransparent() const { return _isTransparent; }

    void ClickAt(Engine::Vector2 position);
    // Presses, holds for clickTime seconds, lifts, and again.
    void ClickAt(Engine::Vector2 position, float clickTime);
    void PointAt(Engine::Vector2 position);
    void MoveLoop(Engine::Vector2 from, Engine::Vector2 to);
    // The ends are asked anew at every cycle (the target once per glide), so the drag follows moving objects.
    void MoveLoop(PointSource from, PointSource to);
    void FollowSpline(Hollin::Utils::LinePath& spline);
    void FollowSpline(Hollin::Utils::LinePath& spline, Engine::Vector2 startPosition);
    // Ends every loop and restores the default scale and the unmirrored hand.
    void Hide();
    void FlipHorizontal();
    // Keeps each axis's sign.
    void SetScale(float scale);
    void SetTransparent(bool isTransparent);
    void SetCloneBuilder(CloneBuilder builder) { _cloneBuilder = std::move(builder); }
    // A copy under the same parent, right after this finger; without its own canvas when disableOverlay, so it
    // draws as part of its parent's canvas.
    Finger& SpawnClone(bool disableOverlay);

protected:
    void OnEnable() override;

private:
    void Show();
    void Restart(Engine::Routine routine);
    void Play(const Engine::AnimationClipPtr& clip);
    Engine::Routine PlayAndWait(Engine::AnimationClipPtr clip);
    Engine::Routine GlideTo(Engine::Vector2 target);
    Engine::Routine TimedClickLoop(float clickTime);
    Engine::Routine DragLoop(PointSource from, PointSource to);
    Engine::Routine PathLoop(Engine::Ref<Hollin::Utils::LinePath> spline, Engine::Vector2 startPosition);

    Engine::Ref<Engine::RectTransform> _fingerRect;
    Engine::Ref<Engine::Animation> _animation;
    float _moveSpeed = 1000.0f;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _transparencyCanvasGroup;
    float _defaultScale = 1.5f;
    Engine::AnimationClipPtr _press;
    Engine::AnimationClipPtr _unpress;
    Engine::AnimationClipPtr _click;
    Engine::AnimationClipPtr _pointOut;
    bool _isTransparent = false;
    Engine::RoutineHandle _routine;
    CloneBuilder _cloneBuilder;
};
} // namespace CustomTools::TutorialUI
