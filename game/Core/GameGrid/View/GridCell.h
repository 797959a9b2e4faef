/*
 * Pairs a grid point with the renderer, scale root and type view that show it. Construct brings
 * the wallet and the prices, Setup the scene parts, and Init binds the point and draws it for the
 * first time. The last requested look is remembered, so repeated state events cost nothing.
 */
#pragma once

#include "engine/Core/Transform.h"
#include "engine/Rendering/SpriteRenderer.h"

#include "Meta/BaseStats.h"
#include "Progress/ILocalWallet.h"

#include <array>
#include <memory>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Color.h"
#include "engine/Routines/RoutineHandle.h"

namespace Core::GameGrid
{
class GridCellTypeView;

// The view of one board cell: tinted and scaled by the cell's state, showing its kind; a press buys a
// money-locked cell.
class GridCell : public Engine::DI::Injectable<GridCell>
{
public:
    struct UpdateViewPayload
    {
        // Fully transparent, unlike every look ViewOf returns, so the first update is never taken
        // for a repeat.
        Engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 Scale;

        friend bool operator==(const UpdateViewPayload& a, const UpdateViewPayload& b)
        {
            // NaN differs from itself, so plain equality would report a NaN colour as changed on
            // every update; here two NaNs count as equal. The scale is compared plainly.
            auto same = [](float x, float y) { return x == y || (x != x && y != y); };
            return same(a.Color.r, b.Color.r) && same(a.Color.g, b.Color.g) && same(a.Color.b, b.Color.b) &&
                   same(a.Color.a, b.Color.a) && a.Scale.x == b.Scale.x && a.Scale.y == b.Scale.y &&
                   a.Scale.z == b.Scale.z;
        }
    };

    static constexpr float kTintDuration = 0.2f;

    // Both are used only when a locked cell is bought; drawing the cell needs neither.
    void Construct(std::shared_ptr<Progress::ILocalWallet> wallet, std::shared_ptr<Meta::BaseStats> baseStats)
    {
        _wallet = std::move(wallet);
        _baseStats = std::move(baseStats);
    }
    void Setup(Engine::SpriteRenderer& spriteRenderer, Engine::Transform& scaleRoot, GridCellTypeView* typeView);

    void Init(GridPointPtr gridPoint);
    void OnPointStateUpdated(bool force);
    // A press on the empty cell; nobody awaits it.
    Engine::Task<> HandleClick();

    [[nodiscard]] const GridPointPtr& Point() const { return _point; }
    // Null before Setup and after the renderer is destroyed.
    [[nodiscard]] Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    [[nodiscard]] static UpdateViewPayload ViewOf(GridPointState state);

private:
    // The event's handler: not forced, so an active cell tints to the new look and does not snap.
    void OnStateUpdated() { OnPointStateUpdated(false); }
    void TryUpdateView(const UpdateViewPayload& target, bool force);
    Engine::Routine DoUpdateView(UpdateViewPayload target);
    static Engine::Task<> Buy(Engine::Ref<GridCell> self);

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Transform> _scaleRoot;
    Engine::Ref<GridCellTypeView> _typeView;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
    std::shared_ptr<Meta::BaseStats> _baseStats;
    // Kept so that a newer look can stop the tint still running.
    Engine::RoutineHandle _updateViewRoutine;
    GridPointPtr _point;
    // The look last asked for, which may be ahead of the one on screen while a tint runs.
    UpdateViewPayload _lastView;
};
} // namespace Core::GameGrid
