/*
 * Switches whole object trees to one layer and later puts each object back on the layer it had.
 * MoveToOverlay files the old layers under the root it was given, and RestoreLayers looks up that
 * same root, so passing a child of a moved tree restores nothing. Both drop the entries of dead
 * roots before they search.
 */
#include "Core/Camera/OverlayCamera.h"

#include <algorithm>

#include "Hollin/Utils/LayerHelper.h"
#include "engine/Log/Log.h"

namespace Core::Camera
{
namespace
{
void Collect(Engine::GameObject& object, std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>>& into)
{
    into.emplace_back(Engine::Ref<Engine::GameObject>(object), object.Layer());
    auto& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
    {
        Collect(transform.GetChild(i).GetGameObject(), into);
    }
}
} // namespace

void OverlayCamera::Configure(Engine::Camera& camera, int overlayLayerMask)
{
    _camera = camera;
    _overlayLayer = overlayLayerMask;
}

void OverlayCamera::MoveToOverlay(Engine::GameObject& object)
{
    PruneDead();
    auto found = std::find_if(_layerInfos.begin(), _layerInfos.end(),
                              [&](const auto& entry) { return entry.first.Get() == &object; });
    // A second move would record the overlay layer as the original one, and a restore would then
    // leave the tree there.
    if (found != _layerInfos.end())
    {
        Engine::Log::Error("Object Already In Overlay: " + object.Name());
        return;
    }
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>> layers;
    Collect(object, layers);
    // The field holds a mask, so it is converted before SetLayer can use it.
    const int layer = Hollin::Utils::LayerHelper::ToLayer(_overlayLayer);
    for (auto& [target, previous] : layers)
    {
        target->SetLayer(layer);
    }
    _layerInfos.emplace_back(Engine::Ref<Engine::GameObject>(object), ObjectLayerInfos(std::move(layers)));
}

void OverlayCamera::RestoreLayers(Engine::GameObject& object)
{
    PruneDead();
    auto found = std::find_if(_layerInfos.begin(), _layerInfos.end(),
                              [&](const auto& entry) { return entry.first.Get() == &object; });
    if (found == _layerInfos.end())
    {
        return;
    }
    for (const auto& [target, layer] : found->second.ObjectLayers())
    {
        // Objects destroyed since the move are skipped; children added since were not recorded and
        // keep their layer.
        if (auto* alive = target.Get())
        {
            alive->SetLayer(layer);
        }
    }
    _layerInfos.erase(found);
}

void OverlayCamera::PruneDead()
{
    std::erase_if(_layerInfos, [](const auto& entry) { return !entry.first; });
}
} // namespace Core::Camera
