/*
 * Spreads one level's config over the island's separate views, skipping those that were not set.
 * Setup stores the views, and Init can then be called for a level.
 */
#include "Ui/Menu/GameplayScreen/IslandView.h"

#include "Meta/ILevelWaveSettings.h"

namespace Ui::Menu
{
void IslandView::Setup(const Parts& parts)
{
    _numberView = parts.NumberView;
    _skinView = parts.SkinView;
    _nameView = parts.NameView;
    _chestView = parts.ChestView;
    _characterView = parts.CharacterView;
    _rewardHintClickHandler = parts.RewardButton;
}

void IslandView::Init(int level, const Meta::ILevelConfig& config, bool isCurrent)
{
    if (auto* number = _numberView.Get())
    {
        number->Init(level, isCurrent);
    }
    if (auto* skin = _skinView.Get())
    {
        skin->Init(config.ArenaSkinId());
    }
    if (auto* name = _nameView.Get())
    {
        name->Init(config.ArenaSkinId(), isCurrent);
    }
    if (auto* character = _characterView.Get())
    {
        const auto& waves = config.Waves();
        // The character shows the first enemy of the first wave; if there are no waves or that
        // wave is empty, it is left as it was.
        if (!waves.empty() && !waves.front()->Enemies().empty())
        {
            character->Init(waves.front()->Enemies().front().EnemyId);
        }
    }
    if (auto* chest = _chestView.Get())
    {
        // Init puts the chest in its closed idle clip, whatever the level.
        chest->SetInternal(false);
    }
    if (auto* rewards = _rewardHintClickHandler.Get())
    {
        rewards->SetRewards(config.Rewards().RewardsWin());
    }
}
} // namespace Ui::Menu
