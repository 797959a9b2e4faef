/*
 * Shows the ad marker while its gear is locked and sets it over one cog. Init stores the gear and
 * subscribes UpdateAdView to the gear's Unlocked event. It also runs the update once itself, so
 * the marker is right before any event arrives.
 */
#include "Core/GameGrid/GridItems/GearItem/GearItemView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void GearItemView::Init(GearItem& gear)
{
    _gearItem = gear;
    gear.Unlocked.Add(this, &GearItemView::UpdateAdView);
    UpdateAdView();
}

void GearItemView::UpdateAdView()
{
    auto* marker = _rvAd.Get();
    auto* gear = _gearItem.Get();
    if (marker == nullptr || gear == nullptr)
    {
        return;
    }
    const bool locked = !gear->IsUnlocked();
    marker->GetGameObject().SetActive(locked);
    const auto& cogs = gear->Gears();
    if (!locked || cogs.empty())
    {
        return;
    }
    // The first pass finds the largest z, the second the smallest x within that row: cogs at (x,
    // z) = (0, 0), (1, 1) and (2, 1) give the one at (1, 1).
    float topZ = -std::numeric_limits<float>::infinity();
    for (auto* cog : cogs)
    {
        topZ = std::max(topZ, cog->GetTransform().Position().z);
    }
    GearView* chosen = nullptr;
    for (auto* cog : cogs)
    {
        auto position = cog->GetTransform().Position();
        // World positions are floats, so cogs of one row are matched with a tolerance.
        if (Engine::Mathf::Approximately(position.z, topZ) &&
            (chosen == nullptr || position.x < chosen->GetTransform().Position().x))
        {
            chosen = cog;
        }
    }
    marker->GetTransform().SetPosition(chosen->GetTransform().Position() + _rvAdOffset);
}
} // namespace Core::GameGrid
