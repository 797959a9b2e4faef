#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
class LinePath;
}

namespace CustomTools::TutorialUI
{
class MatOffset;

// A curve with a scrolling texture through two or three points of the overlay root.
class LinePointer : public Engine::Component
{
public:
    void Setup(Engine::RectTransform& start, Engine::RectTransform& middle, Engine::RectTransform& end,
               Hollin::Utils::LinePath& trajectory, MatOffset& matOffset);
    [[nodiscard]] Hollin::Utils::LinePath* Spline() const { return _trajectory.Get(); }

    // The middle is the midpoint moved by (0.1, 0), so the curve never degenerates into a point.
    void Show(Engine::Vector2 start, Engine::Vector2 end);
    void Show(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end);
    void Hide();

private:
    Engine::Ref<Engine::RectTransform> _start;
    Engine::Ref<Engine::RectTransform> _middle;
    Engine::Ref<Engine::RectTransform> _end;
    Engine::Ref<Hollin::Utils::LinePath> _trajectory;
    Engine::Ref<MatOffset> _matOffset;
};
} // namespace CustomTools::TutorialUI
