/*
 * Holds the clip names as constants, so that callers share one spelling, and gathers them in one
 * array for code that has to go through them all. The strings are the file names without folder or
 * extension: SoundClips::PathOf adds both.
 */
#pragma once

#include <array>

namespace Content::SoundNames
{
// The clips the content plays besides the common sounds; each has its recipe content/audio/<name>.json.
inline constexpr const char* PopupOpen = "popup-open";
inline constexpr const char* CurrencyTick = "currency-tick";
inline constexpr const char* RewardCollect = "reward-collect";
inline constexpr const char* GridItemTaken = "grid-item-taken";
inline constexpr const char* GridItemPlaced = "grid-item-placed";
inline constexpr const char* GridItemUpgraded = "grid-item-upgraded";
inline constexpr const char* GearMerge = "gear-merge";
inline constexpr const char* AttackSword = "attack-sword";
inline constexpr const char* AttackBow = "attack-bow";
inline constexpr const char* AttackClub = "attack-club";
// Played by both the spear and the axe throwers in FightContent.
inline constexpr const char* AttackThrow = "attack-throw";
inline constexpr const char* AttackBomb = "attack-bomb";
inline constexpr const char* UnitHit = "unit-hit";
inline constexpr const char* UnitHeal = "unit-heal";
inline constexpr const char* UnitDeath = "unit-death";
// The arrow, the spear and the axe share this hit sound; the bomb has its own.
inline constexpr const char* ShotHit = "shot-hit";
inline constexpr const char* BombExplode = "bomb-explode";
inline constexpr const char* TowerHit = "tower-hit";
inline constexpr const char* TowerHeal = "tower-heal";
inline constexpr const char* TowerArmor = "tower-armor";
inline constexpr const char* MusicMenuA = "music-menu-a";
inline constexpr const char* MusicMenuB = "music-menu-b";
inline constexpr const char* MusicPrepare = "music-prepare";
inline constexpr const char* MusicAction = "music-action";

// The array's size is deduced from this list, and nothing else ties it to the constants above. A
// new constant has to be added here as well, or code that walks kAll misses it.
inline constexpr std::array kAll = {PopupOpen,        CurrencyTick, RewardCollect, GridItemTaken, GridItemPlaced,
                                    GridItemUpgraded, GearMerge,    AttackSword,   AttackBow,     AttackClub,
                                    AttackThrow,      AttackBomb,   UnitHit,       UnitHeal,      UnitDeath,
                                    ShotHit,          BombExplode,  TowerHit,      TowerHeal,     TowerArmor,
                                    MusicMenuA,       MusicMenuB,   MusicPrepare,  MusicAction};
} // namespace Content::SoundNames
