#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Core::General
{
// Lifts level objects onto an overlay layer above a dimming background, and puts them back.
class GameplayHighlighter : public Engine::Component
{
public:
    // The layer every object of one hierarchy had when it was lifted.
    class ObjectLayerInfos
    {
    public:
        explicit ObjectLayerInfos(Engine::GameObject& root);
        // Puts every recorded object that still exists back on its layer.
        void Restore() const;
        [[nodiscard]] const std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>>& ObjectLayers() const
        {
            return _objectLayers;
        }

    private:
        std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>> _objectLayers;
    };

    void Setup(Engine::GameObject* background, int layerMask);

    void Highlight(const std::vector<Engine::Component*>& objects);
    void UnHighlight(const std::vector<Engine::Component*>& objects);

    [[nodiscard]] bool IsHighlighted(const Engine::GameObject& object) const;

private:
    void MoveToOverlay(Engine::GameObject& object);
    void Restore(Engine::GameObject& object);
    void UpdateBackground();

    Engine::Ref<Engine::GameObject> _bg;
    int _layer = 0;
    std::map<const Engine::GameObject*, ObjectLayerInfos> _layerInfos;
};
} // namespace Core::General
