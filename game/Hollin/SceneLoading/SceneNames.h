/*
 * Names scenes as compile-time C strings, so that code can refer to them without repeating the
 * literals.
 */
#pragma once

namespace Hollin::SceneLoading::SceneNames
{
inline constexpr const char* Bootstrap = "Bootstrap";
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* GameplayUI = "GameplayUI";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* TutorialUi = "TutorialUi";
} // namespace Hollin::SceneLoading::SceneNames
