/*
 * Declares the cog component that a gear's shape is built from. It expects Construct and Setup
 * before Init, since Init draws at once and silently skips the drawing when the renderer or the
 * view config is absent. After that, its gear's upgrades refresh the sprite, while callers drive
 * its turning through RotateStep and listen to Rotated. The board cell is stored from outside
 * through SetPoint; FindPoint only computes it.
 */
#pragma once

#include "engine/Animation/Animation.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SpriteRenderer.h"

#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GamePauser/IGamePauser.h"

#include <memory>
#include <string>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/GridItems/GearItem/RotationDirection.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/RoutineHandle.h"

namespace Core::GameGrid
{
class GearItem;

// One cog of a gear, on one cell of the gear's shape; it turns about its rotation root's local y axis.
class GearView : public Engine::DI::Injectable<GearView>
{
public:
    // The fraction of a full turn just turned (never negative).
    Engine::Event<float> Rotated;

    void Construct(std::shared_ptr<GearMergeViewConfig> mergeViewConfig,
                   std::shared_ptr<GamePauser::IGamePauser> gamePauser);
    // The rotation is in degrees for one step; at the default, 16 steps make a full turn.
    void Setup(Engine::Transform& rotationRoot, Engine::SpriteRenderer* gearRenderer, float rotation = 22.5f);
    // When set, AlignToGrid does nothing at all: it neither changes the angle nor stops a running
    // step.
    void SetStartRotDisabled(bool disabled) { _startRotDisabled = disabled; }
    void SetMergeEffects(std::vector<Engine::Ref<Engine::ParticleBurst>> effects) { _mergeVfx = std::move(effects); }
    void SetAnimation(Engine::Animation* animation, std::string clipShow, std::string clipMerge);

    void Init(GearItem& parent, Engine::Vector2Int localCoord);
    void UpdateView();
    // The board cell under the cog; none (with an error log) when it cannot be found.
    [[nodiscard]] GridPointPtr FindPoint() const;
    void AlignToGrid(bool isRotated);
    void PlayMergeVfx();
    // Returns at once; the turn goes on over later frames and replaces a step still under way.
    void RotateStep(RotationDirection dir, float time);

    [[nodiscard]] float Rotation() const { return _rotation; }
    [[nodiscard]] float Angle() const { return _angle; }
    [[nodiscard]] Engine::Vector2Int LocalCoord() const { return _localCoord; }
    // Null while the cog has no board cell; the rotation network and the label colour both rely on
    // that.
    [[nodiscard]] const GridPointPtr& Point() const { return _point; }
    void SetPoint(GridPointPtr point) { _point = std::move(point); }
    [[nodiscard]] GearItem* Parent() const { return _parent.Get(); }
    [[nodiscard]] Engine::SpriteRenderer* GearRenderer() const { return _gearRenderer.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { _destroyed = true; }

private:
    Engine::Routine RotateRoutine(RotationDirection dir, float time);
    void SetAngle(float angle);

    Engine::Ref<Engine::Transform> _rotationRoot;
    float _rotation = 22.5f;
    Engine::Ref<Engine::SpriteRenderer> _gearRenderer;
    bool _startRotDisabled = false;
    // Ordered by level: the first entry belongs to level 2, the last also serves every level above
    // it.
    std::vector<Engine::Ref<Engine::ParticleBurst>> _mergeVfx;
    Engine::Ref<Engine::Animation> _anim;
    std::string _clipMerge;
    std::string _clipShow;
    std::shared_ptr<GearMergeViewConfig> _mergeViewConfig;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    // Makes a running turn end on its next pass instead of moving a destroyed cog.
    bool _destroyed = false;
    Engine::Vector2Int _localCoord;
    GridPointPtr _point;
    Engine::Ref<GearItem> _parent;
    Engine::RoutineHandle _rotateRoutine;
    // In degrees and never wrapped to 0..360, so it keeps growing or falling as the cog turns.
    float _angle = 0.0f;
};
} // namespace Core::GameGrid
