/*
 * Draws one cog, ties it to a board cell and turns it in timed steps. Init links the cog to its
 * gear and redraws it on every upgrade, taking the sprite for the gear's level. RotateStep runs a
 * single routine at a time, which advances the angle frame by frame and raises Rotated with the
 * share of a full turn just made. AlignToGrid stops that routine and sets a resting angle. Both go
 * through SetAngle, which keeps the stored angle and the transform in step.
 */
#include "Core/GameGrid/GridItems/GearItem/GearView.h"

#include <algorithm>
#include <cmath>

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GamePauser/IGamePauser.h"
#include "engine/Animation/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Log/Log.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void GearView::Construct(std::shared_ptr<GearMergeViewConfig> mergeViewConfig,
                         std::shared_ptr<GamePauser::IGamePauser> gamePauser)
{
    _mergeViewConfig = std::move(mergeViewConfig);
    _gamePauser = std::move(gamePauser);
}

void GearView::Setup(Engine::Transform& rotationRoot, Engine::SpriteRenderer* gearRenderer, float rotation)
{
    _rotationRoot = rotationRoot;
    _gearRenderer = gearRenderer;
    _rotation = rotation;
}

void GearView::SetAnimation(Engine::Animation* animation, std::string clipShow, std::string clipMerge)
{
    _anim = animation;
    _clipShow = std::move(clipShow);
    _clipMerge = std::move(clipMerge);
}

void GearView::Awake()
{
    if (auto* anim = _anim.Get(); anim != nullptr && !_clipShow.empty())
    {
        anim->Play(_clipShow);
    }
}

void GearView::Init(GearItem& parent, Engine::Vector2Int localCoord)
{
    _parent = parent;
    _localCoord = localCoord;
    parent.Upgraded.Add(this, &GearView::UpdateView);
    UpdateView();
}

void GearView::UpdateView()
{
    auto* renderer = _gearRenderer.Get();
    auto* parent = _parent.Get();
    if (renderer == nullptr || parent == nullptr || !_mergeViewConfig)
    {
        return;
    }
    // GetViewConfig throws for a level that its table lacks, so each level a gear can reach needs
    // an entry there.
    renderer->SetSprite(_mergeViewConfig->GetViewConfig(parent->Level()).GearSprite);
}

GridPointPtr GearView::FindPoint() const
{
    auto* parent = _parent.Get();
    if (parent == nullptr)
    {
        return nullptr;
    }
    const auto& points = parent->Points();
    const auto& coords = parent->Config().LocalCoords();
    if (points.empty())
    {
        Engine::Log::Error("no points");
        return nullptr;
    }
    if (coords.empty())
    {
        Engine::Log::Error("no local coords");
        return nullptr;
    }
    if (points.size() != coords.size())
    {
        Engine::Log::ErrorF("invalid points count. Parent: {} + PointsCount:{} LocalCount:{}", parent->Id(),
                            points.size(), coords.size());
        return nullptr;
    }
    // The first point and the first local coordinate must stand for the same cell; the order of
    // the rest does not matter. With points[0] at (4,2), coords[0] at (0,0) and this cog at (1,0),
    // the wanted cell is (5,2).
    auto wanted = points[0]->Coord() + (_localCoord - coords[0]);
    auto found = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p->Coord() == wanted; });
    if (found == points.end())
    {
        Engine::Log::Error("fail");
        return nullptr;
    }
    return *found;
}

void GearView::AlignToGrid(bool isRotated)
{
    if (_startRotDisabled)
    {
        return;
    }
    // A routine left running would overwrite the resting angle on its next frame.
    StopRoutine(_rotateRoutine);
    // The unrotated pose is offset by half a step, 11.25 degrees for a rotation of 22.5.
    SetAngle(isRotated ? 0.0f : _rotation / 2.0f);
}

void GearView::PlayMergeVfx()
{
    auto* parent = _parent.Get();
    if (!_mergeVfx.empty() && parent != nullptr)
    {
        // Level 2, the first that a merge can give, uses effect 0. Higher levels move up the list
        // and stay on the last effect: with three effects, level 5 gives 3, clamped to 2.
        int index = std::clamp(parent->Level() - 2, 0, static_cast<int>(_mergeVfx.size()) - 1);
        if (auto* vfx = _mergeVfx[static_cast<size_t>(index)].Get())
        {
            vfx->GetGameObject().SetActive(true);
            vfx->Play();
        }
    }
    if (auto* anim = _anim.Get(); anim != nullptr && !_clipMerge.empty())
    {
        anim->Play(_clipMerge);
    }
}

void GearView::RotateStep(RotationDirection dir, float time)
{
    // The interrupted step is not completed; the new one starts from the angle reached so far.
    StopRoutine(_rotateRoutine);
    _rotateRoutine = StartRoutine(RotateRoutine(dir, time));
}

void GearView::SetAngle(float angle)
{
    // The angle is kept here so that the next step starts from it, not from Euler angles read back
    // from the transform.
    _angle = angle;
    if (auto* root = _rotationRoot.Get())
    {
        auto euler = root->LocalEulerAngles();
        root->SetLocalEulerAngles({euler.x, angle, euler.z});
    }
}

Engine::Routine GearView::RotateRoutine(RotationDirection dir, float time)
{
    const float start = _angle;
    const float end = dir == RotationDirection::Clockwise ? start + _rotation : start - _rotation;
    // Also keeps the division by time below from seeing zero. The whole step is reported at once:
    // 22.5 degrees gives 0.0625.
    if (time <= 0.0f)
    {
        SetAngle(end);
        Rotated.Raise(std::fabs(_rotation) / 360.0f);
        co_return;
    }
    float t = 0.0f;
    float last = start;
    bool first = true;
    while (true)
    {
        if (!first)
        {
            if (_destroyed)
            {
                co_return;
            }
            if (t >= 1.0f)
            {
                // The previous pass already clamped to the end angle, so this last report normally
                // adds zero.
                SetAngle(end);
                Rotated.Raise(std::fabs(end - last) / 360.0f);
                co_return;
            }
        }
        first = false;
        // Paused frames add nothing to t, so the step resumes where it stopped.
        while (_gamePauser && _gamePauser->IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        t += Engine::Time::DeltaTime() / time;
        // Clamping keeps a long frame from overshooting. With time 0.5 and frames of 0.2, t runs
        // 0.4, 0.8, 1.2, and a 22.5 degree step moves by 9, 9 and 4.5 degrees, which add up to
        // exactly one step.
        float angle = start + (end - start) * Engine::Mathf::Clamp01(t);
        SetAngle(angle);
        Rotated.Raise(std::fabs(angle - last) / 360.0f);
        last = angle;
        co_yield Engine::Wait::Frame{};
    }
}
} // namespace Core::GameGrid
