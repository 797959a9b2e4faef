#pragma once

#include <memory>
#include <string_view>

namespace Engine
{
class ObjectTemplate;
class Transform;
} // namespace Engine

namespace Content
{
// Adds the interface's widgets of the in-level screen to the "GameplayUI" canvas: the in-level currency counters, the
// level number and the level start banner.
void AddGameplayHudWidgets(Engine::Transform& canvas);

// A counter of a saved currency ("soft", "hard") for the menu: icon, amount label and a CurrencyView; it needs an
// injecting spawn (the wallet).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> SavedCurrencyCounterTemplate(std::string_view currencyId);
} // namespace Content
