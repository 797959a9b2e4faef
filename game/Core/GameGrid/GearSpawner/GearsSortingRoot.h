#pragma once

#include "engine/Core/Transform.h"

#include "Core/GameGrid/Grid/IGameGrid.h"

#include <memory>
#include <optional>
#include <vector>

#include "Core/GameGrid/GearSpawner/SortPayload.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{

// The offer row below the board: lays its gears out centred on its root, squeezed to a maximum width.
class GearsSortingRoot : public Engine::DI::Injectable<GearsSortingRoot>
{
public:
    void Construct(std::shared_ptr<IGameGrid> grid) { _grid = std::move(grid); }
    void Setup(Engine::Transform& root, float spacing = 0.1f, float maxWidth = 3.0f)
    {
        _root = root;
        _spacing = spacing;
        _maxWidth = maxWidth;
    }

    void Add(GearItem& gear);
    void Return(GearItem& gear) { Add(gear); }
    void Remove(GearItem& item);
    void Clear();
    void SetAutoSortEnabled(bool isEnabled);

    [[nodiscard]] std::vector<GearItem*> Gears() const;
    [[nodiscard]] Engine::Transform& Root() const { return *_root; }

private:
    void UpdateLayout();
    [[nodiscard]] std::vector<Engine::Ref<GearItem>> AutoOrder() const;
    [[nodiscard]] float WidthOf(const GearItem& gear) const;

    Engine::Ref<Engine::Transform> _root;
    float _spacing = 0.1f;
    float _maxWidth = 3.0f;
    std::shared_ptr<IGameGrid> _grid;
    std::vector<Engine::Ref<GearItem>> _gears;
    std::optional<SortPayload> _storedSorting;
    // The width of each gear of the stored order, taken when it was stored.
    std::vector<float> _storedWidths;
    bool _autoSortEnabled = true;
};
} // namespace Core::GameGrid
