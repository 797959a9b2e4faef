/*
 * Lifts UI objects above the root canvas by giving each a canvas with its own sorting order, and
 * later takes that back. Add records the earlier state in _sortedItems, and Remove and Clear hand
 * it to Reset.
 */
#include "CustomTools/TutorialUI/UiSortingHelper.h"

#include "engine/Core/GameObject.h"
#include "engine/Ui/Canvas.h"

namespace CustomTools::TutorialUI
{
void UiSortingHelper::Add(Engine::GameObject& object)
{
    const int rootOrder = _rootCanvas.Get() != nullptr ? _rootCanvas->SortingOrder() : 0;
    // With a root order of 10 and two objects already lifted, the next gets 13, above both.
    const int order = rootOrder + static_cast<int>(_sortedItems.size()) + 1;
    SortedUiItem item;
    item.Object = &object;
    if (auto* canvas = object.GetComponent<Engine::Canvas>())
    {
        item.HadCanvas = true;
        // Read before the override below, as Reset needs the original values.
        item.WasSortingOverrided = canvas->OverrideSorting();
        item.SourceSortingOrder = canvas->SortingOrder();
        item.Canvas = canvas;
    }
    else
    {
        // The engine's canvases take the pointer themselves: no separate raycaster to add.
        item.Canvas = &object.AddComponent<Engine::Canvas>();
    }
    item.Canvas->SetOverrideSorting(true);
    item.Canvas->SetSortingOrder(order);
    _sortedItems.push_back(item);
}

void UiSortingHelper::Remove(const Engine::GameObject& object)
{
    for (auto it = _sortedItems.begin(); it != _sortedItems.end(); ++it)
    {
        if (it->Object.Get() == &object)
        {
            Reset(*it);
            _sortedItems.erase(it);
            // Returns at once because erase has invalidated the iterator.
            return;
        }
    }
}

void UiSortingHelper::Clear()
{
    for (auto& item : _sortedItems)
    {
        Reset(item);
    }
    _sortedItems.clear();
}

void UiSortingHelper::Reset(SortedUiItem& item)
{
    auto* canvas = item.Canvas.Get();
    if (canvas == nullptr)
    {
        return;
    }
    if (item.HadCanvas)
    {
        canvas->SetOverrideSorting(item.WasSortingOverrided);
        canvas->SetSortingOrder(item.SourceSortingOrder);
        return;
    }
    // This canvas was added by Add, so it is removed rather than restored.
    Engine::Object::DestroyImmediate(canvas);
}
} // namespace CustomTools::TutorialUI
