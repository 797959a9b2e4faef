#pragma once

#include <vector>

#include "CustomTools/TutorialUI/ClickableAreaPool.h"
#include "CustomTools/TutorialUI/HoledCover.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"

namespace CustomTools::TutorialUI
{
// Tints the whole overlay except inside its holes. This kind only shows: its graphics let the pointer through.
class VisibilityLimiterNoRaycast : public Engine::Component
{
public:
    [[nodiscard]] ClickableAreaPool& Areas() { return _areas; }
    void SetBackground(HoledCover& background);
    [[nodiscard]] HoledCover* Background() const { return _background.Get(); }
    void SetDefaultColor(Engine::Color color) { _defaultColor = color; }
    [[nodiscard]] Engine::Color DefaultColor() const { return _defaultColor; }

    void ShowAt(Engine::Vector2 position, Engine::Vector2 size);
    // Shows the hole at size x startScaleMultiplier and shrinks (or grows) it to size.
    void ShowAtScaled(Engine::Vector2 position, Engine::Vector2 size, float startScaleMultiplier);
    void ShowAt(const std::vector<Engine::Rect>& rects);
    // The cover with whatever holes are shown.
    void ShowBackground();
    // Lasts until the next hide.
    void SetBackgroundColor(Engine::Color color);
    void Hide();

protected:
    void OnDisable() override;
    ClickableArea& ShowHole(Engine::Vector2 position, Engine::Vector2 size);

private:
    ClickableAreaPool _areas;
    Engine::Ref<HoledCover> _background;
    Engine::Color _defaultColor{0.0f, 0.0f, 0.0f, 0.7f};
};
} // namespace CustomTools::TutorialUI
