/*
 * Fits an orthographic camera to the level's grid at game start. The row is placed first, because
 * the bottom of the view is measured from it; then the size and the camera's z follow. Without a
 * camera, a board or a level config nothing moves, while a missing row only skips its own move.
 */
#include "Core/GameGrid/View/BoardFraming.h"

#include <algorithm>

#include "Meta/ILevelConfig.h"
#include "engine/Camera/Camera.h"

namespace Core::GameGrid
{
void BoardFraming::Setup(Engine::Camera* camera, Engine::Transform* board, Engine::Transform* offerRow,
                         Settings settings)
{
    _camera = camera;
    _board = board;
    _offerRow = offerRow;
    _settings = settings;
}

void BoardFraming::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    auto* camera = _camera.Get();
    auto* board = _board.Get();
    if (camera == nullptr || board == nullptr || !levelConfig)
    {
        return;
    }
    const auto& grid = levelConfig->Grid();
    const float width = static_cast<float>(grid.Size().x) * grid.CellSize().x;
    const float depth = static_cast<float>(grid.Size().y) * grid.CellSize().y;
    const Engine::Vector3 centre = board->Position();
    // By default, a board 6 deep centred on z = 0 puts the row at -4.1, the top at 3.25 and the
    // bottom at -4.95.
    const float rowZ = centre.z - depth / 2.0f - _settings.RowGap;
    if (auto* row = _offerRow.Get())
    {
        const Engine::Vector3 at = row->Position();
        row->SetPosition({at.x, at.y, rowZ});
    }
    const float top = centre.z + depth / 2.0f + _settings.Margin;
    const float bottom = rowZ - _settings.RowHalfDepth - _settings.Margin;
    const float halfWidth = std::max(width, _settings.RowWidth) / 2.0f + _settings.Margin;
    const float aspect = std::max(camera->Aspect(), 0.01f);
    // The orthographic size is half the view's height, so the half width is divided by the aspect.
    // That board, 5 wide, needs 4.1 for its height but 4 / 0.5 = 8 at an aspect of 0.5, and the
    // larger wins.
    const float size = std::max({(top - bottom) / 2.0f, halfWidth / aspect, _settings.MinOrthographicSize});
    camera->SetOrthographicSize(size);
    // Centred on the board and the row, the spare height above the board when the minimum size leaves some.
    const float middle = (top + bottom) / 2.0f;
    const Engine::Vector3 eye = camera->GetTransform().Position();
    camera->GetTransform().SetPosition({eye.x, eye.y, middle});
}
} // namespace Core::GameGrid
