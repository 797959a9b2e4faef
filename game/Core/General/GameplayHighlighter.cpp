/*
 * Moves whole object hierarchies to an overlay layer and later returns every object to the layer
 * it had. Highlight and UnHighlight go through the component list, and MoveToOverlay or Restore
 * adds or removes one entry per root object in _layerInfos. That map is the single source for what
 * is highlighted and for whether the background shows.
 */
#include "Core/General/GameplayHighlighter.h"

#include "Hollin/Utils/LayerHelper.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"

namespace Core::General
{
namespace
{
// Walks the hierarchy depth first, parent before children, because each object may sit on a
// different layer: a root on 3 with a child on 5 must come back as 3 and 5.
void Record(Engine::GameObject& object, std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>>& into)
{
    into.emplace_back(Engine::Ref<Engine::GameObject>(object), object.Layer());
    for (const auto& child : object.Children())
    {
        Record(*child, into);
    }
}
} // namespace

GameplayHighlighter::ObjectLayerInfos::ObjectLayerInfos(Engine::GameObject& root)
{
    Record(root, _objectLayers);
}

void GameplayHighlighter::ObjectLayerInfos::Restore() const
{
    for (const auto& [object, layer] : _objectLayers)
    {
        // Parts of the hierarchy may have been destroyed while lifted; those are skipped.
        if (auto* alive = object.Get())
        {
            alive->SetLayer(layer);
        }
    }
}

void GameplayHighlighter::Setup(Engine::GameObject* background, int layerMask)
{
    _bg = background;
    // Kept as a mask; LayerHelper turns it into a layer when objects are lifted.
    _layer = layerMask;
}

void GameplayHighlighter::Highlight(const std::vector<Engine::Component*>& objects)
{
    for (auto* component : objects)
    {
        if (component != nullptr && component->IsAlive())
        {
            MoveToOverlay(component->GetGameObject());
        }
    }
    // Done once after the whole list, so the background follows the final state. With two objects
    // lifted and one put back, an entry remains and the background stays on.
    UpdateBackground();
}

void GameplayHighlighter::UnHighlight(const std::vector<Engine::Component*>& objects)
{
    for (auto* component : objects)
    {
        if (component != nullptr && component->IsAlive())
        {
            Restore(component->GetGameObject());
        }
    }
    UpdateBackground();
}

// True only for an object that was lifted itself; children moved along with it have no entry of
// their own.
bool GameplayHighlighter::IsHighlighted(const Engine::GameObject& object) const
{
    return _layerInfos.count(&object) > 0;
}

void GameplayHighlighter::MoveToOverlay(Engine::GameObject& object)
{
    // A second lift would record the overlay layer as the original one, so it is logged and the
    // first record stays.
    if (IsHighlighted(object))
    {
        Engine::Log::Error("Object Already In Overlay: " + object.Name());
        return;
    }
    // The layers must be recorded before the next line overwrites them.
    _layerInfos.emplace(&object, ObjectLayerInfos(object));
    Hollin::Utils::LayerHelper::SetLayerRecursivelyFromMask(object, _layer);
}

void GameplayHighlighter::Restore(Engine::GameObject& object)
{
    auto found = _layerInfos.find(&object);
    // Putting back an object that was never lifted does nothing.
    if (found == _layerInfos.end())
    {
        return;
    }
    found->second.Restore();
    _layerInfos.erase(found);
}

void GameplayHighlighter::UpdateBackground()
{
    if (auto* background = _bg.Get())
    {
        background->SetActive(!_layerInfos.empty());
    }
}
} // namespace Core::General
