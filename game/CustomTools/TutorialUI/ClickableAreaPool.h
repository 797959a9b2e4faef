#pragma once

#include <functional>
#include <vector>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace CustomTools::TutorialUI
{
// The holes of one overlay tool. The scene gives the first hole and the builder that made it; a show takes the
// first hidden hole, and when every hole is in use the builder makes one more beside the first. Pools only grow.
class ClickableAreaPool
{
public:
    // Builds a hole's object (with its ClickableArea) under the parent.
    using HoleBuilder = std::function<ClickableArea&(Engine::Transform& parent)>;

    void SetBuilder(HoleBuilder builder) { _builder = std::move(builder); }
    void Add(ClickableArea& area) { _areas.emplace_back(area); }
    [[nodiscard]] const std::vector<Engine::Ref<ClickableArea>>& Areas() const { return _areas; }

    // A hidden hole (made when none is left); throws std::logic_error on a pool without a first hole.
    [[nodiscard]] ClickableArea& GetArea();
    // Shows a hole at the anchored position with the size.
    ClickableArea& ShowRect(Engine::Vector2 position, Engine::Vector2 size);
    // One hole per rectangle: its x, y give the position, its width and height the size.
    void ShowRects(const std::vector<Engine::Rect>& rects);
    void HideAll();

private:
    std::vector<Engine::Ref<ClickableArea>> _areas;
    HoleBuilder _builder;
};
} // namespace CustomTools::TutorialUI
