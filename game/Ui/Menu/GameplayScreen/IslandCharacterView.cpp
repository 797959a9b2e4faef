/*
 * Gives the graphic the skeleton of an enemy's skin, and does nothing without a graphic or a skins
 * config.
 */
#include "Ui/Menu/GameplayScreen/IslandCharacterView.h"

#include <stdexcept>

namespace Ui::Menu
{
void IslandCharacterView::Init(const std::string& enemyId)
{
    auto* graphic = _graphic.Get();
    if (graphic == nullptr || !_skinsConfig)
    {
        return;
    }
    const auto& skin = _skinsConfig->GetEnemySkin(enemyId);
    if (skin.Assets.empty())
    {
        throw std::out_of_range("Enemy skin " + enemyId + " has no skeleton");
    }
    // Just the first asset of the skin is shown.
    graphic->SetSkeletonData(skin.Assets.front().Asset);
    graphic->Initialize();
}
} // namespace Ui::Menu
