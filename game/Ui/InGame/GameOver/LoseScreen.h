/*
 * Extends the shared result screen with two controls whose layout is settled at level start, not
 * when the screen is shown. Setup has to come before that event for the layout to take effect,
 * because missing controls are skipped.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Ui/InGame/GameOver/GameOverScreen.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::InGame
{
// The loss screen: play again, and from level 2 on also leave.
class LoseScreen : public GameOverScreen, public Core::GameLoop::ILevelStartListener
{
public:
    void Setup(Engine::Button* buttonExit, Engine::RectTransform* buttonAgainRoot)
    {
        _buttonExit = buttonExit;
        _buttonAgainRoot = buttonAgainRoot;
    }

    [[nodiscard]] int Order() const override { return 99999; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

    [[nodiscard]] Engine::Button* ButtonExit() const { return _buttonExit.Get(); }
    [[nodiscard]] Engine::RectTransform* ButtonAgainRoot() const { return _buttonAgainRoot.Get(); }

private:
    Engine::Ref<Engine::Button> _buttonExit;
    // Only its x is ever changed, to 0 when there is no exit button; its y stays as laid out.
    Engine::Ref<Engine::RectTransform> _buttonAgainRoot;
};
} // namespace Ui::InGame
