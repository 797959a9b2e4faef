#pragma once

#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"

#include <memory>
#include <vector>

#include "Core/GameGrid/GridItems/GearItem/GearPlacement.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Core::GameGrid
{
class GearItem;

// A gear's reward progress: a fill over the shape's box that shows the fraction from its top edge down, clipped
// to the gear's outline by the outline's masks.
class GearProgressView : public Engine::DI::Injectable<GearProgressView>
{
public:
    void Construct(std::shared_ptr<GearMergeViewConfig> gearMergeViewConfig)
    {
        _gearMergeViewConfig = std::move(gearMergeViewConfig);
    }
    void Setup(Engine::SpriteRenderer& sp, Engine::Transform& root, Engine::Vector2 cellSize = {1.0f, 1.0f});

    void Build(GearItem* parent, const std::vector<GearPlacement>& gp);
    void Build() { Build(nullptr, std::vector<GearPlacement>(_placements)); }
    // Clamped to [0, 1]; shown once built.
    void SetProgress(float progress);
    void UpdateSprite(GearItem& parent);

    [[nodiscard]] Engine::SpriteRenderer* Sp() const { return _sp.Get(); }
    [[nodiscard]] float LastProgress() const { return _lastProgress; }

private:
    Engine::Ref<Engine::SpriteRenderer> _sp;
    Engine::Ref<Engine::Transform> _root;
    std::vector<GearPlacement> _placements;
    Engine::Vector2 _cellSize{1.0f, 1.0f};
    std::shared_ptr<GearMergeViewConfig> _gearMergeViewConfig;
    float _lastProgress = 1.0f;
    bool _built = false;
    Engine::Ref<GearItem> _parent;
};
} // namespace Core::GameGrid
