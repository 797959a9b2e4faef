/*
 * Shows a grid point's state as a tint and a scale, and buys the cell when it is money-locked. A
 * state event leads through OnPointStateUpdated to TryUpdateView, which drops unchanged looks and
 * either applies the new one at once or starts a routine towards it. A press goes through Buy,
 * which changes the point's flags only after the wallet reports success.
 */
#include "Core/GameGrid/View/GridCell.h"

#include "Core/GameGrid/View/GridCellTypeView.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "Meta/BaseStats.h"
#include "Progress/ILocalWallet.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
// PreviewOk and PreviewMerge share one look, so a change between them starts no new tint. A state
// not listed takes the plain full-size look.
GridCell::UpdateViewPayload GridCell::ViewOf(GridPointState state)
{
    const Engine::Vector3 full{1.0f, 1.0f, 1.0f};
    const Engine::Vector3 small{0.8f, 0.8f, 0.8f};
    switch (state)
    {
    case GridPointState::Busy:
        return {{1.0f, 1.0f, 1.0f, 0.39f}, full};
    case GridPointState::PreviewOk:
    case GridPointState::PreviewMerge:
        return {{0.55f, 1.0f, 0.52f, 1.0f}, small};
    case GridPointState::PreviewError:
        return {{1.0f, 0.56f, 0.55f, 1.0f}, small};
    default:
        return {{1.0f, 1.0f, 1.0f, 1.0f}, full};
    }
}

void GridCell::Setup(Engine::SpriteRenderer& spriteRenderer, Engine::Transform& scaleRoot, GridCellTypeView* typeView)
{
    _spriteRenderer = spriteRenderer;
    _scaleRoot = scaleRoot;
    _typeView = typeView;
}

// The point must not be null. The first update is forced, so a new cell appears in its state's
// look without a tint.
void GridCell::Init(GridPointPtr gridPoint)
{
    _point = std::move(gridPoint);
    _point->StateUpdated.Add(this, &GridCell::OnStateUpdated);
    OnPointStateUpdated(true);
}

void GridCell::OnPointStateUpdated(bool force)
{
    if (!_point)
    {
        return;
    }
    TryUpdateView(ViewOf(_point->State()), force);
    // Refreshed even when the tint and the scale stay the same, since the type view reads the cell
    // itself and not the payload.
    if (auto* typeView = _typeView.Get())
    {
        typeView->Show(*this);
    }
}

void GridCell::TryUpdateView(const UpdateViewPayload& target, bool force)
{
    // Holds for forced calls too. If a tint towards this same look is still running, it is left to
    // finish.
    if (target == _lastView)
    {
        return;
    }
    _lastView = target;
    // Two tints at once would both write the colour and the scale, so the old one ends before a
    // new look is applied.
    StopRoutine(_updateViewRoutine);
    // An inactive cell cannot run the tint: it takes the target at once, so the recorded view is the one shown.
    if (force || !GetGameObject().ActiveInHierarchy())
    {
        if (auto* renderer = _spriteRenderer.Get())
        {
            renderer->SetColor(target.Color);
        }
        if (auto* scaleRoot = _scaleRoot.Get())
        {
            scaleRoot->SetLocalScale(target.Scale);
        }
        return;
    }
    _updateViewRoutine = StartRoutine(DoUpdateView(target));
}

// The target is taken by value because the routine outlives the call that starts it. It begins
// from the look on screen, so a tint cut short carries on from where it stood without a jump.
Engine::Routine GridCell::DoUpdateView(UpdateViewPayload target)
{
    auto* renderer = _spriteRenderer.Get();
    auto* scaleRoot = _scaleRoot.Get();
    const Engine::Color startColor = renderer != nullptr ? renderer->GetColor() : target.Color;
    const Engine::Vector3 startScale = scaleRoot != nullptr ? scaleRoot->LocalScale() : target.Scale;
    // The step function may be called after the cell is destroyed, so it holds a checked reference
    // and looks the cell, renderer and scale root up again each time.
    Engine::Ref<GridCell> self(this);
    auto apply = [self, startColor, startScale, target](float progress)
    {
        auto* cell = self.Get();
        if (cell == nullptr)
        {
            return;
        }
        const float t = Engine::Mathf::Clamp01(progress);
        // From scale 1 to 0.8, a progress of 0.5 gives 0.9; the clamp keeps a progress outside 0
        // to 1 from overshooting.
        auto lerp = [t](float a, float b) { return a + (b - a) * t; };
        if (auto* r = cell->_spriteRenderer.Get())
        {
            r->SetColor({lerp(startColor.r, target.Color.r), lerp(startColor.g, target.Color.g),
                         lerp(startColor.b, target.Color.b), lerp(startColor.a, target.Color.a)});
        }
        if (auto* s = cell->_scaleRoot.Get())
        {
            s->SetLocalScale({lerp(startScale.x, target.Scale.x), lerp(startScale.y, target.Scale.y),
                              lerp(startScale.z, target.Scale.z)});
        }
    };
    co_yield Hollin::Utils::CoroutinePresets::LerpAction(kTintDuration, apply);
}

Engine::Task<> GridCell::HandleClick()
{
    return Buy(Engine::Ref<GridCell>(this));
}

// Static and given its own reference, so the coroutine holds no raw pointer to the cell while it
// waits.
Engine::Task<> GridCell::Buy(Engine::Ref<GridCell> self)
{
    // Copied before the wait: the code after it uses only this pointer and never goes back to the
    // cell, which may be gone by then.
    auto point = self->_point;
    // Cells without the money lock end here, before the wallet or the price is touched.
    if (!point || !point->HasFlag(Meta::CellFlags::MoneyLock))
    {
        co_return;
    }
    auto wallet = self->_wallet;
    auto price =
        std::make_shared<Hollin::Economy::EconomyCurrency>("money", self->_baseStats->CellUnlockPrice(), false);
    Engine::Task<Hollin::Economy::ResponsePtr> spend = wallet->TrySpend(price);
    auto response = co_await spend;
    // A missing or failed response leaves the lock in place, so the cell can be pressed again.
    if (response && response->Success())
    {
        point->RemoveFlag(Meta::CellFlags::MoneyLock);
        point->AddFlag(Meta::CellFlags::Unlocked);
    }
}
} // namespace Core::GameGrid
