#pragma once

#include <functional>
#include <vector>

#include "CustomTools/TutorialUI/ClickableAreaPool.h"
#include "engine/Core/Component.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace CustomTools::TutorialUI
{
// Holes without a cover: they take presses and clicks inside them and let the pointer through elsewhere.
class ClickableAreaHelper : public Engine::Component
{
public:
    [[nodiscard]] ClickableAreaPool& Areas() { return _areas; }

    void ShowClickableAt(Engine::Vector2 position, Engine::Vector2 size, std::function<void()> onClicked);
    void ShowPointerDownAt(Engine::Vector2 position, Engine::Vector2 size, std::function<void()> onPointerDown);
    void ShowAt(const std::vector<Engine::Rect>& rects);
    void Hide();

private:
    ClickableAreaPool _areas;
};
} // namespace CustomTools::TutorialUI
