/*
 * Names the common sounds by the string ids that CommonSounds::FindClip compares exactly, so a
 * table entry must match the spelling, case included, to be found.
 */
#pragma once

namespace Hollin::AudioService::CommonSoundIds
{
inline constexpr const char* MenuUpgrade = "menu-upgrade";
inline constexpr const char* GameplayWin = "gameplay-win";
inline constexpr const char* GameplayLose = "gameplay-lose";
inline constexpr const char* ButtonClick = "button-click";
inline constexpr const char* ButtonClickClose = "button-click-close";
inline constexpr const char* ButtonPlay = "button-play";
inline constexpr const char* ButtonGoToAction = "button-go-to-action";
inline constexpr const char* Achievement = "achievement";
} // namespace Hollin::AudioService::CommonSoundIds
