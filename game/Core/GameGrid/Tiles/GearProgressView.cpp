/*
 * Sizes a fill sprite to the box around a gear's cells and shows progress by scaling the root
 * above it. Build measures the box and sets the pivot, SetProgress scales, and UpdateSprite picks
 * the sprite for the reward type. Progress set before the first Build is remembered and applied
 * when Build ends.
 */
#include "Core/GameGrid/Tiles/GearProgressView.h"

#include <algorithm>
#include <cmath>

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void GearProgressView::Setup(Engine::SpriteRenderer& sp, Engine::Transform& root, Engine::Vector2 cellSize)
{
    _sp = sp;
    _root = root;
    _cellSize = cellSize;
}

void GearProgressView::Build(GearItem* parent, const std::vector<GearPlacement>& gp)
{
    // A null parent keeps the earlier one, which is how the Build without arguments repeats the
    // last build.
    if (parent != nullptr)
    {
        _parent = parent;
    }
    _placements = gp;
    auto* sp = _sp.Get();
    auto* root = _root.Get();
    if (gp.empty() || sp == nullptr || root == nullptr)
    {
        return;
    }
    // The placements lie in the plane of the view's local x-y plane; the box is measured in local units.
    const auto position = GetTransform().Position();
    const auto lossy = GetTransform().LossyScale();
    // The lower bound avoids a division by zero on a flattened axis.
    const float scaleX = std::max(std::fabs(lossy.x), 0.0001f);
    const float scaleY = std::max(std::fabs(lossy.y), 0.0001f);
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    bool first = true;
    for (const auto& placement : gp)
    {
        const float x = (placement.WorldPos.x - position.x) / scaleX;
        const float y = (placement.WorldPos.y - position.z) / scaleY;
        // Cells are widened by half a size each way: centres at 0 and 1 with size 1 give a box
        // from -0.5 to 1.5.
        const float l = x - _cellSize.x / 2.0f;
        const float r = x + _cellSize.x / 2.0f;
        const float b = y - _cellSize.y / 2.0f;
        const float t = y + _cellSize.y / 2.0f;
        minX = first ? l : std::min(minX, l);
        maxX = first ? r : std::max(maxX, r);
        minY = first ? b : std::min(minY, b);
        maxY = first ? t : std::max(maxY, t);
        first = false;
    }
    sp->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sp->SetSize({maxX - minX, maxY - minY});
    const float height = maxY - minY;
    // The root sits on the top edge and the sprite hangs half a height below it, so scaling the
    // root shrinks the fill towards the top. At height 2 and progress 0.5 the fill's middle moves
    // from 0 to 0.5.
    root->SetLocalPosition({0.0f, height / 2.0f, 0.0f});
    sp->GetTransform().SetLocalPosition({0.0f, -height / 2.0f, 0.0f});
    _built = true;
    SetProgress(_lastProgress);
}

void GearProgressView::SetProgress(float progress)
{
    _lastProgress = Engine::Mathf::Clamp01(progress);
    auto* root = _root.Get();
    if (!_built || root == nullptr)
    {
        return;
    }
    auto scale = root->LocalScale();
    scale.y = _lastProgress;
    root->SetLocalScale(scale);
}

void GearProgressView::UpdateSprite(GearItem& parent)
{
    // The parent stored by Build wins; the argument only serves while there is none.
    auto* gear = _parent.Get() != nullptr ? _parent.Get() : &parent;
    // Without a config, reward type or view config, the current sprite stays.
    if (!gear->HasConfig() || gear->GetReward().Type.empty() || !_gearMergeViewConfig)
    {
        return;
    }
    const auto* view = _gearMergeViewConfig->GetProgressViewConfig(gear->GetReward().Type);
    if (auto* sp = _sp.Get(); sp != nullptr && view != nullptr)
    {
        sp->SetSprite(view->ProgressSprite);
    }
}
} // namespace Core::GameGrid
