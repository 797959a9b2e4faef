#pragma once

#include <vector>

#include "engine/Core/Ref.h"

namespace Engine
{
class Canvas;
class GameObject;
} // namespace Engine

namespace CustomTools::TutorialUI
{
// Lifts chosen objects above the others by giving them a canvas that overrides the sorting, one order above the
// last lifted one; puts back what it changed.
class UiSortingHelper
{
public:
    explicit UiSortingHelper(Engine::Canvas* rootCanvas) : _rootCanvas(rootCanvas) {}

    void Add(Engine::GameObject& object);
    // The first item of that object goes back; nothing when there is none.
    void Remove(const Engine::GameObject& object);
    void Clear();
    [[nodiscard]] size_t Count() const { return _sortedItems.size(); }

private:
    struct SortedUiItem
    {
        Engine::Ref<Engine::GameObject> Object;
        Engine::Ref<Engine::Canvas> Canvas;
        bool HadCanvas = false;
        bool WasSortingOverrided = false;
        int SourceSortingOrder = 0;
    };
    static void Reset(SortedUiItem& item);

    std::vector<SortedUiItem> _sortedItems;
    Engine::Ref<Engine::Canvas> _rootCanvas;
};
} // namespace CustomTools::TutorialUI
