/*
 * Fills in a gear's reward label: text, icon, position and colour. Show does all of it from the
 * reward data and the cogs, and asks GetTrueCenter for the spot. The colour depends on whether the
 * first cog has a board cell; SetNotPlacedColor puts the default colour back without another Show.
 */
#include "Core/GameGrid/GridItems/GearItem/GearRewardView.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/WorldText.h"

namespace Core::GameGrid
{
void GearRewardView::Setup(Engine::WorldText* label, Engine::SpriteRenderer* icon, Engine::Color colorDefault,
                           Engine::Color colorPlaced)
{
    _label = label;
    _icon = icon;
    _colorDefault = colorDefault;
    _colorPlaced = colorPlaced;
}

void GearRewardView::Show(const Meta::GameplayRewardData& reward, const std::vector<GearView*>& gears)
{
    auto* label = _label.Get();
    if (label == nullptr)
    {
        return;
    }
    label->SetText(fmt::format("+{}", reward.Amount));
    if (auto* icon = _icon.Get(); icon != nullptr && _rewardsViews)
    {
        if (const auto* entry = _rewardsViews->GetConfig(reward.Type))
        {
            icon->SetSprite(entry->Icon);
        }
    }
    // Without cogs the label stays where it is; the mean in GetTrueCenter would divide by zero.
    if (!gears.empty())
    {
        label->GetTransform().SetPosition(GetTrueCenter(gears));
    }
    const bool placed = !gears.empty() && gears.front()->Point() != nullptr;
    label->SetColor(placed ? _colorPlaced : _colorDefault);
}

void GearRewardView::SetNotPlacedColor()
{
    if (auto* label = _label.Get())
    {
        label->SetColor(_colorDefault);
    }
}

Engine::Vector3 GearRewardView::GetTrueCenter(const std::vector<GearView*>& gears)
{
    auto meanPosition = [&]
    {
        Engine::Vector3 sum = Engine::Vector3::Zero();
        for (auto* gear : gears)
        {
            sum = sum + gear->GetTransform().Position();
        }
        return sum / static_cast<float>(gears.size());
    };
    // One cog gives its own position, two give the midpoint between them.
    if (gears.size() < 3)
    {
        return meanPosition();
    }
    float cx = 0.0f;
    float cy = 0.0f;
    for (auto* gear : gears)
    {
        cx += static_cast<float>(gear->LocalCoord().x);
        cy += static_cast<float>(gear->LocalCoord().y);
    }
    cx /= static_cast<float>(gears.size());
    cy /= static_cast<float>(gears.size());
    auto inShape = [&](Engine::Vector2Int cell)
    { return std::any_of(gears.begin(), gears.end(), [&](GearView* g) { return g->LocalCoord() == cell; }); };
    const int fx = static_cast<int>(std::floor(cx));
    const int fy = static_cast<int>(std::floor(cy));
    // The four cells around the mean coordinate. If all are filled, as in a 2x2 block, the mean
    // position is their shared corner and lies on the gear.
    const Engine::Vector2Int square[4] = {{fx, fy}, {fx + 1, fy}, {fx, fy + 1}, {fx + 1, fy + 1}};
    // Three cells in a row with x = 0, 1, 2 average to 1, a cell of its own, so the mean position
    // needs no correction.
    const bool whole =
        Engine::Mathf::Approximately(cx, std::nearbyint(cx)) && Engine::Mathf::Approximately(cy, std::nearbyint(cy));
    if (whole || std::all_of(std::begin(square), std::end(square), inShape))
    {
        return meanPosition();
    }
    std::vector<Engine::Vector2Int> candidates;
    std::vector<Engine::Vector2Int> missing;
    for (auto cell : square)
    {
        (inShape(cell) ? candidates : missing).push_back(cell);
    }
    // Picks the filled cell farthest from the empty ones, by summed squared distance. For the
    // corner shape (0,0), (1,0), (0,1) the mean is (1/3, 1/3) and only (1,1) is empty; the
    // distances are 2, 1 and 1, so the label sits on (0,0). On a tie the earlier cell stays.
    Engine::Vector2Int chosen{fx, fy};
    float best = -1.0f;
    for (auto cell : candidates)
    {
        float sum = 0.0f;
        for (auto other : missing)
        {
            auto d = cell - other;
            sum += static_cast<float>(d.x * d.x + d.y * d.y);
        }
        if (sum > best)
        {
            best = sum;
            chosen = cell;
        }
    }
    for (auto* gear : gears)
    {
        if (gear->LocalCoord() == chosen)
        {
            return gear->GetTransform().Position();
        }
    }
    // Reached when none of the four cells is filled: chosen is then still (fx, fy), which matches
    // no cog.
    return meanPosition();
}
} // namespace Core::GameGrid
