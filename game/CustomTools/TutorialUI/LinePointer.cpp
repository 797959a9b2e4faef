/*
 * Lays a curve through three control rects. Show moves them first, then updates the spline and
 * only then the tiling, because the tiling is worked out from the path's length. Setup must come
 * before the first Show, which uses all five references unchecked.
 */
#include "CustomTools/TutorialUI/LinePointer.h"

#include "CustomTools/TutorialUI/MatOffset.h"
#include "Hollin/Utils/LinePath/LinePath.h"
#include "engine/Core/GameObject.h"

namespace CustomTools::TutorialUI
{
void LinePointer::Setup(Engine::RectTransform& start, Engine::RectTransform& middle, Engine::RectTransform& end,
                        Hollin::Utils::LinePath& trajectory, MatOffset& matOffset)
{
    _start = &start;
    _middle = &middle;
    _end = &end;
    _trajectory = &trajectory;
    _matOffset = &matOffset;
}

void LinePointer::Show(Engine::Vector2 start, Engine::Vector2 end)
{
    // From (0, 0) to (200, 100) the middle becomes (100.1, 50).
    Engine::Vector2 middle{(start.x + end.x) * 0.5f + 0.1f, (start.y + end.y) * 0.5f};
    Show(start, middle, end);
}

void LinePointer::Show(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end)
{
    GetGameObject().SetActive(true);
    _start->SetAnchoredPosition(start);
    _middle->SetAnchoredPosition(middle);
    _end->SetAnchoredPosition(end);
    _trajectory->UpdateSpline();
    _matOffset->UpdateTiling();
}

void LinePointer::Hide()
{
    GetGameObject().SetActive(false);
}
} // namespace CustomTools::TutorialUI
