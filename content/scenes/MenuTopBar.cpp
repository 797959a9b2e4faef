/*
 * Builds the row of controls along the top of the menu, all placed at one height directly under
 * the canvas it is given. Each button is assembled in stages: a helper makes the clickable square
 * with its caption, then the caller adds the component that holds the popup template and another
 * that reports the click. The counters start as plain rects that the shared currency counter
 * builder fills in by currency id.
 */
#include "scenes/MenuTopBar.h"

#include "scenes/ContentRects.h"

#include <string>

#include "Hollin/Analytics/EventSenders/UI/AnalyticsLocation.h"
#include "Hollin/Analytics/EventSenders/UI/ButtonClickEvent.h"
#include "Hollin/Economy/CurrencyId.h"
#include "Ui/NoCoinsPopup/NoCoinsPopupButton.h"
#include "Ui/SettingsPopup/SettingsButton.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "scenes/InLevelScreens.h"
#include "scenes/UiHudWidgets.h"
#include "scenes/UiSettingsTemplates.h"

namespace Content
{
namespace
{
using Hollin::Economy::CurrencyId;

// Between the panels' titles and their content.
constexpr float kBarY = 755.0f;

// The image and the button sit on one object, and the caption is a child of the same size. The
// caption scales with the button: a size of 48 gives a font size of 28.8, and 72 gives 43.2.
Engine::GameObject& SmallButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                float size, const std::string& caption)
{
    auto& object = MakeRect(name, parent, position, {size, size}).GetGameObject();
    object.AddComponent<Engine::Image>().SetColor(Engine::Color(0.95f, 0.7f, 0.25f, 1.0f));
    object.AddComponent<Engine::Button>();
    auto& label = MakeRect("Label", object.GetTransform(), {0.0f, 0.0f}, {size, size})
                      .GetGameObject()
                      .AddComponent<Engine::Text>();
    label.SetText(caption);
    label.SetFontSize(size * 0.6f);
    label.SetAlignment(Engine::TextAlignment::Center);
    // The caption covers the whole square, so it must not be a raycast target; taps reach the
    // button's own image instead.
    label.SetRaycastTarget(false);
    return object;
}

void ReportClicks(Engine::GameObject& button, const std::string& uiName)
{
    button.AddComponent<Hollin::Analytics::ButtonClickEvent>().Setup(uiName,
                                                                     Hollin::Analytics::AnalyticsLocation::Menu);
}
} // namespace

void AddMenuTopBar(Engine::Transform& canvas)
{
    auto& soft = MakeRect(std::string(CurrencyId::Soft) + "Counter", canvas, {-400.0f, kBarY}, {180.0f, 56.0f});
    BuildSavedCurrencyCounter(soft.GetGameObject(), CurrencyId::Soft);
    // Parented to the counter rather than the canvas, so its position is relative to the counter
    // and it moves along with it.
    auto& more = SmallButton("NoCoinsPopupButton", soft, {115.0f, 0.0f}, 48.0f, "+");
    more.AddComponent<Ui::NoCoinsPopup::NoCoinsPopupButton>().SetPopup(NoCoinsPopupTemplate());
    ReportClicks(more, "no_coins");

    auto& hard = MakeRect(std::string(CurrencyId::Hard) + "Counter", canvas, {-130.0f, kBarY}, {180.0f, 56.0f});
    BuildSavedCurrencyCounter(hard.GetGameObject(), CurrencyId::Hard);

    auto& settings = SmallButton("SettingsButton", canvas, {460.0f, kBarY}, 72.0f, "=");
    settings.AddComponent<Ui::SettingsPopup::SettingsButton>().SetPopup(SettingsPopupTemplate());
    ReportClicks(settings, "settings");
}
} // namespace Content
