/*
 * Rebuilds the tint in three steps on each late update: VisibleHoles brings the pool's shown holes
 * into the cover's local space, Subtract cuts them out of the cover's rect, and ShowPieces lays
 * child images over what is left. Pieces and images are matched by index; the image list grows
 * when needed, and spare images are hidden for later use.
 */
#include "CustomTools/TutorialUI/HoledCover.h"

#include <algorithm>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/ClickableAreaPool.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
namespace
{
// Strict on all four sides, so a point on an edge is outside. Subtract only asks about cell
// centres, which lie between the edges.
bool Contains(const Engine::Rect& rect, float x, float y)
{
    return x > rect.x && x < rect.x + rect.width && y > rect.y && y < rect.y + rect.height;
}
} // namespace

std::vector<Engine::Rect> HoledCover::Subtract(const Engine::Rect& area, const std::vector<Engine::Rect>& holes)
{
    // Cut the area into a grid along every hole edge, keep the cells outside all holes, merge runs in a row.
    std::vector<float> xs{area.x, area.x + area.width};
    std::vector<float> ys{area.y, area.y + area.height};
    std::vector<Engine::Rect> clipped;
    for (const Engine::Rect& hole : holes)
    {
        float left = std::max(hole.x, area.x);
        float right = std::min(hole.x + hole.width, area.x + area.width);
        float bottom = std::max(hole.y, area.y);
        float top = std::min(hole.y + hole.height, area.y + area.height);
        // A hole outside the area, or one without size, adds no cuts to the grid.
        if (right <= left || top <= bottom)
        {
            continue;
        }
        clipped.emplace_back(left, bottom, right - left, top - bottom);
        xs.insert(xs.end(), {left, right});
        ys.insert(ys.end(), {bottom, top});
    }
    // Sorted and without duplicates, neighbouring values bound real cells; holes sharing an edge
    // would otherwise produce cells of zero width.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Engine::Rect> pieces;
    // For an area of 10 by 10 with a 2 by 2 hole at (4, 4), both axes are cut at 0, 4, 6 and 10.
    // The bottom and top rows each merge into one 10 by 4 piece and the middle row gives two of 4
    // by 2, so four pieces in all.
    for (size_t row = 0; row + 1 < ys.size(); ++row)
    {
        float cy = (ys[row] + ys[row + 1]) * 0.5f;
        size_t column = 0;
        while (column + 1 < xs.size())
        {
            // True when the cell gets the tint, that is, when no hole contains its centre. Since
            // every clipped hole edge is a grid line, a cell is never partly in a hole and its
            // centre speaks for all of it.
            auto covered = [&](size_t c)
            {
                float cx = (xs[c] + xs[c + 1]) * 0.5f;
                return std::none_of(clipped.begin(), clipped.end(),
                                    [&](const Engine::Rect& hole) { return Contains(hole, cx, cy); });
            };
            if (!covered(column))
            {
                ++column;
                continue;
            }
            size_t end = column;
            // Testing column end + 1 reads xs[end + 2], hence the bound.
            while (end + 2 < xs.size() && covered(end + 1))
            {
                ++end;
            }
            pieces.emplace_back(xs[column], ys[row], xs[end + 1] - xs[column], ys[row + 1] - ys[row]);
            column = end + 1;
        }
    }
    return pieces;
}

std::vector<Engine::Rect> HoledCover::VisibleHoles() const
{
    std::vector<Engine::Rect> holes;
    // The pool is borrowed through a plain pointer, so it must outlive the cover or be detached
    // with SetHoles(nullptr).
    if (_holes == nullptr)
    {
        return holes;
    }
    const Engine::Transform& own = GetGameObject().GetTransform();
    for (const auto& area : _holes->Areas())
    {
        ClickableArea* live = area.Get();
        // Looks at the whole hierarchy, unlike the pool's own check for free holes: a hole under a
        // hidden parent is still taken there but leaves no gap here.
        if (live == nullptr || !live->GetGameObject().ActiveInHierarchy())
        {
            continue;
        }
        auto corners = live->RectTransform().WorldCorners();
        Engine::Vector3 min = own.InverseTransformPoint(corners[0]);
        Engine::Vector3 max = own.InverseTransformPoint(corners[2]);
        // Two opposite corners are enough, but a mirrored transform can swap them, so each axis is
        // sorted again.
        holes.push_back(Engine::Rect::MinMax({std::min(min.x, max.x), std::min(min.y, max.y)},
                                             {std::max(min.x, max.x), std::max(min.y, max.y)}));
    }
    return holes;
}

void HoledCover::Refresh()
{
    auto* rect = GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    _pieces = Subtract(rect->GetRect(), VisibleHoles());
    ShowPieces();
}

void HoledCover::ShowPieces()
{
    auto* rect = GetRectTransform();
    Engine::Vector2 centre{rect->GetRect().x + rect->Width() * 0.5f, rect->GetRect().y + rect->Height() * 0.5f};
    for (size_t i = 0; i < _pieces.size(); ++i)
    {
        // Makes an image when the list is too short or when the one in this slot is gone; the
        // latter is replaced in place to keep the indices matched.
        if (i >= _pieceImages.size() || _pieceImages[i].Get() == nullptr)
        {
            auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>("Cover Piece", rect);
            auto& image = object.AddComponent<Engine::Image>();
            image.SetRaycastTarget(false);
            if (i < _pieceImages.size())
            {
                _pieceImages[i] = &image;
            }
            else
            {
                _pieceImages.emplace_back(image);
            }
        }
        Engine::Image& image = *_pieceImages[i].Get();
        image.GetGameObject().SetActive(true);
        image.SetColor(GetColor());
        auto* pieceRect = image.GetRectTransform();
        const Engine::Rect& piece = _pieces[i];
        pieceRect->SetSizeDelta({piece.width, piece.height});
        // Placed by the offset between the two centres: a piece from 0 to 4 in a cover from 0 to
        // 10 gets x = 2 - 5 = -3.
        pieceRect->SetAnchoredPosition(
            {piece.x + piece.width * 0.5f - centre.x, piece.y + piece.height * 0.5f - centre.y});
    }
    for (size_t i = _pieces.size(); i < _pieceImages.size(); ++i)
    {
        if (auto* image = _pieceImages[i].Get())
        {
            image->GetGameObject().SetActive(false);
        }
    }
}

void HoledCover::LateUpdate()
{
    Refresh();
}
} // namespace CustomTools::TutorialUI
