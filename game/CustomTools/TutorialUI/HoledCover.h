#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"

namespace CustomTools::TutorialUI
{
class ClickableAreaPool;

// The dark cover of a visibility limiter. It is drawn in its colour over its whole rect except inside the
// visible holes of its pool, which show the game beneath untinted; as a raycast target it catches the pointer
// over its whole rect, holes included (the holes above it take their own presses). The tinted part is drawn by
// plain child images laid around the holes, refreshed every frame.
class HoledCover : public Engine::Graphic
{
public:
    void SetHoles(const ClickableAreaPool* holes) { _holes = holes; }

    // The tinted rectangles, in the cover's local space (exposed for tests); rebuilt by Refresh.
    [[nodiscard]] const std::vector<Engine::Rect>& Pieces() const { return _pieces; }
    void Refresh();

    // The parts of `area` outside every hole, as few row-merged rectangles (holes are clipped to the area).
    [[nodiscard]] static std::vector<Engine::Rect> Subtract(const Engine::Rect& area,
                                                            const std::vector<Engine::Rect>& holes);

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] std::vector<Engine::Rect> VisibleHoles() const;
    void ShowPieces();

    const ClickableAreaPool* _holes = nullptr;
    std::vector<Engine::Rect> _pieces;
    std::vector<Engine::Ref<Engine::Image>> _pieceImages;
};
} // namespace CustomTools::TutorialUI
