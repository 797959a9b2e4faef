#pragma once

#include "engine/Math/Color.h"
#include "engine/Rendering/Sprite.h"

namespace Content
{
// The look of the game's panels and buttons: rounded, framed, nine-sliced pictures painted procedurally, so any
// size keeps its corners and every control reads as a control.
namespace UiLook
{
// Colours shared by the screens so that captions always sit on a dark or strongly coloured ground.
inline constexpr Engine::Color kPanel{0.13f, 0.15f, 0.24f, 1.0f};
inline constexpr Engine::Color kPanelLight{0.22f, 0.3f, 0.46f, 1.0f};
inline constexpr Engine::Color kGo{0.25f, 0.62f, 0.3f, 1.0f};
inline constexpr Engine::Color kNeutral{0.27f, 0.38f, 0.62f, 1.0f};
inline constexpr Engine::Color kDanger{0.72f, 0.24f, 0.22f, 1.0f};
inline constexpr Engine::Color kGold{0.93f, 0.66f, 0.2f, 1.0f};
inline constexpr Engine::Color kCaption{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color kDim{0.0f, 0.0f, 0.0f, 0.65f};
} // namespace UiLook

// A rounded panel with a darker frame line, nine-sliced.
[[nodiscard]] Engine::SpritePtr PanelSprite(Engine::Color fill);
// A rounded button face with a light top and a darker lip underneath, nine-sliced.
[[nodiscard]] Engine::SpritePtr ButtonSprite(Engine::Color fill);

// The rewarded-video mark of a button that plays an ad: a white play triangle on a dark rounded plate.
[[nodiscard]] Engine::SpritePtr VideoIconSprite();

// Registers the painters these sprites use.
void RegisterUiPainters();
} // namespace Content
