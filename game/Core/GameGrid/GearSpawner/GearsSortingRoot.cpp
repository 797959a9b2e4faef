/*
 * Keeps a row of gears centred on a root transform and repositions it whenever a gear is added or
 * removed. Positions come from one of two orders: a live one sorted from the current gears, or one
 * frozen together with its widths when automatic sorting is switched off. Gears are held as
 * Engine::Ref and tested before use, because a gear may be destroyed while still listed. Setup
 * must supply the root before a gear is added.
 */
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"

#include <algorithm>

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "engine/Core/GameObject.h"

namespace Core::GameGrid
{
std::vector<GearItem*> GearsSortingRoot::Gears() const
{
    std::vector<GearItem*> gears;
    for (const auto& gear : _gears)
    {
        if (auto* alive = gear.Get())
        {
            gears.push_back(alive);
        }
    }
    return gears;
}

void GearsSortingRoot::Add(GearItem& gear)
{
    _gears.emplace_back(&gear);
    gear.GetTransform().SetParent(_root.Get(), true);
    UpdateLayout();
}

void GearsSortingRoot::Remove(GearItem& item)
{
    // Entries whose gear is already gone are swept out in the same pass.
    std::erase_if(_gears, [&](const Engine::Ref<GearItem>& gear) { return gear.Get() == &item || !gear; });
    UpdateLayout();
}

void GearsSortingRoot::Clear()
{
    // The objects are destroyed first, while the list still refers to them. A stored order is not
    // touched here.
    for (const auto& gear : _gears)
    {
        if (auto* alive = gear.Get())
        {
            Engine::Object::Destroy(alive->GetGameObject());
        }
    }
    _gears.clear();
}

void GearsSortingRoot::SetAutoSortEnabled(bool isEnabled)
{
    _autoSortEnabled = isEnabled;
    if (isEnabled)
    {
        _storedSorting.reset();
        UpdateLayout();
        return;
    }
    // Order and widths are captured together, index by index, because UpdateLayout pairs them by
    // position.
    auto order = AutoOrder();
    _storedWidths.clear();
    for (const auto& gear : order)
    {
        _storedWidths.push_back(WidthOf(*gear));
    }
    _storedSorting.emplace(order, order);
}

std::vector<Engine::Ref<GearItem>> GearsSortingRoot::AutoOrder() const
{
    std::vector<Engine::Ref<GearItem>> order;
    for (const auto& gear : _gears)
    {
        if (gear)
        {
            order.push_back(gear);
        }
    }
    // Unlocked gears come first, then those covering more cells. The stable sort keeps insertion
    // order among equals, so equal gears don't swap places between layouts.
    std::stable_sort(order.begin(), order.end(),
                     [](const Engine::Ref<GearItem>& a, const Engine::Ref<GearItem>& b)
                     {
                         if (a->IsUnlocked() != b->IsUnlocked())
                         {
                             return a->IsUnlocked();
                         }
                         return a->GetLocalCoords().size() > b->GetLocalCoords().size();
                     });
    return order;
}

float GearsSortingRoot::WidthOf(const GearItem& gear) const
{
    const float cell = _grid->CellSize().x;
    auto coords = gear.GetLocalCoords();
    if (coords.empty())
    {
        return cell;
    }
    auto [minX, maxX] = std::minmax_element(coords.begin(), coords.end(), [](auto a, auto b) { return a.x < b.x; });
    // Only the horizontal extent counts, both end columns included: x from -1 to 1 gives three
    // cell widths.
    return cell * static_cast<float>(maxX->x - minX->x + 1);
}

void GearsSortingRoot::UpdateLayout()
{
    std::vector<Engine::Ref<GearItem>> order;
    std::vector<float> widths;
    if (!_autoSortEnabled && _storedSorting)
    {
        // Gears that left the row (even merged and gone) keep their share of the width, so the others stay where
        // they were.
        order = _storedSorting->AllItems;
        widths = _storedWidths;
        std::vector<Engine::Ref<GearItem>> current;
        for (const auto& gear : order)
        {
            if (gear && std::any_of(_gears.begin(), _gears.end(), [&](const auto& g) { return g.Get() == gear.Get(); }))
            {
                current.push_back(gear);
            }
        }
        _storedSorting->CurrentItems = current;
    }
    else
    {
        order = AutoOrder();
        for (const auto& gear : order)
        {
            widths.push_back(WidthOf(*gear));
        }
    }
    if (order.empty() || !_root || widths.size() != order.size())
    {
        return;
    }
    const size_t n = order.size();
    float total = 0.0f;
    for (float w : widths)
    {
        total += w;
    }
    float spacing = _spacing;
    float width = total + _spacing * static_cast<float>(n - 1);
    // Too wide a row keeps its gear widths and shrinks the gaps, even below zero so that gears
    // overlap. With widths 1, 2, 1 and a maximum of 3, spacing becomes (3 - 4) / 2 = -0.5. A
    // single gear is never squeezed, which also avoids dividing by zero.
    if (n >= 2 && width > _maxWidth)
    {
        spacing = (_maxWidth - total) / static_cast<float>(n - 1);
        width = _maxWidth;
    }
    const auto rootPosition = _root->Position();
    // x is the left edge of the current slot. In the example above it starts 1.5 left of the root
    // and the centres land at -1, 0 and 1.
    float x = rootPosition.x - width / 2.0f;
    for (size_t i = 0; i < n; ++i)
    {
        auto* gear = order[i].Get();
        const float gearWidth = widths[i];
        const bool inRow = gear != nullptr &&
                           std::any_of(_gears.begin(), _gears.end(), [&](const auto& g) { return g.Get() == gear; });
        if (inRow)
        {
            gear->GetTransform().SetPosition({x + gearWidth / 2.0f, rootPosition.y, rootPosition.z});
        }
        x += gearWidth + spacing;
    }
}
} // namespace Core::GameGrid
