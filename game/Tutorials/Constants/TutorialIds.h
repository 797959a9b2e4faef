#pragma once

namespace Tutorials::Constants::TutorialIds
{
inline constexpr const char* FirstEnter = "FirstEnter";
// Named for the tutorials' texts and analytics; no tutorial runs under it.
inline constexpr const char* BeforeLose = "BeforeLose";
inline constexpr const char* GameOverWin = "GameOverWin";
inline constexpr const char* HeroUpgrade = "HeroUpgrade";
inline constexpr const char* TalentUpgrade = "TalentUpgrade";
} // namespace Tutorials::Constants::TutorialIds
