#pragma once

#include <memory>
#include <string_view>

namespace Engine
{
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace Engine

namespace Content
{
// Adds the interface's widgets of the in-level screen to the "GameplayUI" canvas: the in-level currency counters, the
// level number and the level start banner.
void AddGameplayHudWidgets(Engine::Transform& canvas);

// Turns root into a counter of a saved currency ("soft", "hard") for the menu: plate, icon, amount label and a
// CurrencyViewWithSound that ticks while it counts; it needs injection (the wallet, the audio service).
void BuildSavedCurrencyCounter(Engine::GameObject& root, std::string_view currencyId);
// The same counter as a template, for an injecting spawn.
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> SavedCurrencyCounterTemplate(std::string_view currencyId);
} // namespace Content
