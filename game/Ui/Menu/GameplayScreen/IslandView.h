/*
 * Declares the component that groups an island's views and fills them from a level config. Setup
 * takes the views and Init passes data to them, while the reward button stays reachable so that
 * the list of islands can attach its hint action.
 */
#pragma once

#include "Meta/ILevelConfig.h"
#include "Ui/Menu/GameplayScreen/IslandCharacterView.h"
#include "Ui/Menu/GameplayScreen/IslandChestView.h"
#include "Ui/Menu/GameplayScreen/IslandNameView.h"
#include "Ui/Menu/GameplayScreen/IslandNumberView.h"
#include "Ui/Menu/GameplayScreen/IslandSkinView.h"
#include "Ui/Menu/GameplayScreen/RewardHintClickHandler.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::Menu
{
// One level of the road ahead: its number, arena scene and name, first enemy, chest and win rewards.
class IslandView : public Engine::Component
{
public:
    // Any pointer may stay null: Init then leaves that part out.
    struct Parts
    {
        IslandNumberView* NumberView = nullptr;
        IslandSkinView* SkinView = nullptr;
        IslandNameView* NameView = nullptr;
        IslandChestView* ChestView = nullptr;
        IslandCharacterView* CharacterView = nullptr;
        RewardHintClickHandler* RewardButton = nullptr;
    };

    void Setup(const Parts& parts);
    // isCurrent reaches just the number and name views, which change their look by it.
    void Init(int level, const Meta::ILevelConfig& config, bool isCurrent);

    // Null when the island has no reward button, so callers check it.
    [[nodiscard]] RewardHintClickHandler* RewardButton() const { return _rewardHintClickHandler.Get(); }

private:
    Engine::Ref<IslandNumberView> _numberView;
    Engine::Ref<IslandSkinView> _skinView;
    Engine::Ref<IslandNameView> _nameView;
    Engine::Ref<IslandChestView> _chestView;
    Engine::Ref<IslandCharacterView> _characterView;
    Engine::Ref<RewardHintClickHandler> _rewardHintClickHandler;
};
} // namespace Ui::Menu
