/*
 * Activates the screen's object, then lists the rewards at their single amounts if a rewards root
 * is set.
 */
#include "Ui/InGame/GameOver/GameOverScreen.h"

#include "engine/Core/GameObject.h"

namespace Ui::InGame
{
void GameOverScreen::Show(const Hollin::Economy::ProductList& rewards)
{
    GetGameObject().SetActive(true);
    if (auto* root = _rewardsRoot.Get())
    {
        root->Show(rewards, 1);
    }
}
} // namespace Ui::InGame
