#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Engine
{
class Camera;
}

namespace Core::GameGrid
{
// Frames the board's camera on the level's board and the offer row under it, and puts the row just below the
// board's bottom edge: a larger board would otherwise run under the row and past the view. The board lies in the
// world's x-z plane, centred on its transform; the camera looks straight down.
class BoardFraming : public Engine::Component, public GameLoop::ILevelStartListener
{
public:
    struct Settings
    {
        // World units between the board's bottom edge and the offer row's centre line.
        float RowGap = 1.1f;
        // Half the depth and the full width the offer row takes.
        float RowHalfDepth = 0.6f;
        float RowWidth = 7.5f;
        // Clear space kept around it all inside the view.
        float Margin = 0.25f;
        // The view never gets closer than this (the reference board fills it).
        float MinOrthographicSize = 3.3f;
    };

    void Setup(Engine::Camera* camera, Engine::Transform* board, Engine::Transform* offerRow, Settings settings);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Transform> _board;
    Engine::Ref<Engine::Transform> _offerRow;
    Settings _settings;
};
} // namespace Core::GameGrid
