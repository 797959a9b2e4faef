#pragma once

#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Core::Camera
{
// The layer every object of a moved hierarchy had before the move.
class ObjectLayerInfos
{
public:
    explicit ObjectLayerInfos(std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>> objectLayers)
        : _objectLayers(std::move(objectLayers))
    {
    }
    [[nodiscard]] const std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>>& ObjectLayers() const
    {
        return _objectLayers;
    }

private:
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>> _objectLayers;
};
} // namespace Core::Camera
