/*
 * Decides at level start whether the exit button shows, and centres the play-again root when it
 * does not.
 */
#include "Ui/InGame/GameOver/LoseScreen.h"

#include "Meta/ILevelConfig.h"

namespace Ui::InGame
{
void LoseScreen::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    // A missing config counts as no exit.
    const bool canLeave = levelConfig && levelConfig->Base().Number() > 1;
    if (auto* exit = _buttonExit.Get())
    {
        exit->GetGameObject().SetActive(canLeave);
    }
    auto* again = _buttonAgainRoot.Get();
    if (!canLeave && again != nullptr)
    {
        again->SetAnchoredPosition({0.0f, again->AnchoredPosition().y});
    }
}
} // namespace Ui::InGame
