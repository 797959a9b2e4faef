#pragma once

#include <memory>

namespace Engine
{
class ObjectTemplate;
}

namespace Content
{
// The settings popup: music, sound and vibration toggles, the version label, the privacy and close buttons.
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> SettingsPopupTemplate();
// A settings button that opens that popup through the scene's popup manager (an injecting spawn).
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> SettingsButtonTemplate();
// The settings popup shown during tutorials and in the first level: the switches without the privacy page.
[[nodiscard]] std::shared_ptr<const Engine::ObjectTemplate> TutorialSettingsPopupTemplate();

} // namespace Content
