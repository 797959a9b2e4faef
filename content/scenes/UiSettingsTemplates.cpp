/*
 * Builds the settings popup in two variants and the button that opens the full one.
 * BuildSettingsPopup fills a root from top to bottom: title, switch rows, the optional privacy
 * button, version and close button, then the opening effect and the sounds. Each row pairs a
 * widget, which shows on or off, with a binding component on the row that is given the widget
 * through SetTumbler. The three templates are function-local statics, and the button's builder
 * asks for the popup's template itself, so callers need no set order.
 */
#include "scenes/UiSettingsTemplates.h"

#include "scenes/ContentRects.h"
#include "scenes/PopupEffects.h"
#include "scenes/UiControls.h"

#include "art/UiSprites.h"

#include <string>

#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Ui/SettingsPopup/MusicButton.h"
#include "Ui/SettingsPopup/OnOffSettingsSwitchSprite.h"
#include "Ui/SettingsPopup/OnOffSettingsToggle.h"
#include "Ui/SettingsPopup/PrivacyButton.h"
#include "Ui/SettingsPopup/SettingsButton.h"
#include "Ui/SettingsPopup/SettingsPopup.h"
#include "Ui/SettingsPopup/SoundButton.h"
#include "Ui/SettingsPopup/VibrationButton.h"
#include "audio/SceneSounds.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
using Ui::SettingsPopup::OnOffSettingsToggle;

// Distance of the handle from the middle of the toggle in either state. The handle is 52 wide, so
// at 30 its edge reaches 56 and stays 4 inside the 120 wide background.
constexpr float kHandleTravel = 30.0f;

Engine::SpritePtr Sprite(const std::string& name, const char* painter, Engine::Color color, Engine::Vector2 size)
{
    // No image is loaded: the shape is chosen by the painter's name, and the base colour and size
    // go with it.
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Size = size;
    sprite->Painter = painter;
    sprite->BaseColor = color;
    return sprite;
}

OnOffSettingsToggle::StateComponents Look(bool on)
{
    OnOffSettingsToggle::StateComponents state;
    // The handle looks the same in both states apart from its name; the state is told by the
    // background colour and by the position, 30 when on and -30 when off.
    state._handleSprite = Sprite(on ? "toggle_handle_on" : "toggle_handle_off", "Circle",
                                 Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), {52.0f, 52.0f});
    state._bgSprite = ButtonSprite(on ? UiLook::kGo : Engine::Color(0.4f, 0.42f, 0.48f, 1.0f));
    state._xPos = on ? kHandleTravel : -kHandleTravel;
    return state;
}

// A labelled toggle row bound to one setting.
template <class TBinding> void AddSwitch(Engine::Transform& parent, const std::string& name, float y)
{
    // Within the row's -240 to 240 the label takes -230 to 30 and the toggle 90 to 210, so a
    // longer name has room for 260 units before it leaves its box.
    auto& row = MakeRect(name, parent, {0.0f, y}, {480.0f, 80.0f});
    MakeCaption("Label", row, {-100.0f, 0.0f}, {260.0f, 60.0f}, name, 40.0f);
    auto& toggleObject = MakeRect("Toggle", row, {150.0f, 0.0f}, {120.0f, 64.0f}).GetGameObject();
    auto& background = toggleObject.AddComponent<Engine::Image>();
    background.SetType(Engine::ImageType::Sliced);
    auto& button = toggleObject.AddComponent<Engine::Button>();
    // The handle starts at the off position; the looks given to the toggle below carry the
    // position for each state.
    auto& handle = MakeRect("Handle", toggleObject.GetTransform(), {-kHandleTravel, 0.0f}, {52.0f, 52.0f});
    auto& toggle = toggleObject.AddComponent<OnOffSettingsToggle>();
    toggle.SetButton(&button);
    toggle.SetLook(Look(true), Look(false), &handle.GetGameObject().AddComponent<Engine::Image>(), &background,
                   &handle);
    // The toggle has its button and looks before the binding receives it. TBinding has to be a
    // component whose SetTumbler accepts this widget type.
    row.GetGameObject().AddComponent<TBinding>().SetTumbler(&toggle);
}

// A labelled on/off switch that shows one of two plates ("ON" or "OFF") instead of a sliding handle.
template <class TBinding> void AddSpriteSwitch(Engine::Transform& parent, const std::string& name, float y)
{
    auto& row = MakeRect(name, parent, {0.0f, y}, {480.0f, 80.0f});
    MakeCaption("Label", row, {-100.0f, 0.0f}, {260.0f, 60.0f}, name, 40.0f);
    auto& switchObject = MakeRect("Switch", row, {150.0f, 0.0f}, {120.0f, 64.0f}).GetGameObject();
    // The image is fully transparent but still catches the pointer for the button. The plates
    // above it do not, so a tap lands here whichever plate is showing.
    switchObject.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& button = switchObject.AddComponent<Engine::Button>();
    // The lambda refers to locals of this function and is used only inside it; the returned object
    // is owned by the switch's hierarchy.
    auto plate = [&](const char* plateName, const char* caption, Engine::Color color)
    {
        auto& object = MakeRect(plateName, switchObject.GetTransform(), {0.0f, 0.0f}, {120.0f, 60.0f}).GetGameObject();
        auto& face = object.AddComponent<Engine::Image>();
        face.SetSprite(ButtonSprite(color));
        face.SetType(Engine::ImageType::Sliced);
        face.SetRaycastTarget(false);
        MakeCaption("Caption", object.GetTransform(), {0.0f, 3.0f}, {120.0f, 60.0f}, caption, 30.0f);
        return &object;
    };
    // Both plates have the same place and size, so only one may be visible at a time; the widget
    // gets the pair to switch between them.
    auto* on = plate("On", "ON", UiLook::kGo);
    auto* off = plate("Off", "OFF", Engine::Color(0.4f, 0.42f, 0.48f, 1.0f));
    auto& widget = switchObject.AddComponent<Ui::SettingsPopup::OnOffSettingsSwitchSprite>();
    widget.SetButton(&button);
    widget.SetViews(on, off);
    row.GetGameObject().AddComponent<TBinding>().SetTumbler(&widget);
}

// The full popup, or the tutorial one: the same switches without the way out to the privacy page, so a new
// player in the guided first level cannot leave the game by accident.
void BuildSettingsPopup(Engine::GameObject& root, bool withPrivacy)
{
    // A root without a RectTransform makes this cast throw; both popup templates create theirs
    // with one.
    auto& rect = dynamic_cast<Engine::RectTransform&>(root.GetTransform());
    rect.SetSizeDelta({600.0f, 700.0f});
    auto& panel = root.AddComponent<Engine::Image>();
    panel.SetSprite(PanelSprite(UiLook::kPanel));
    panel.SetType(Engine::ImageType::Sliced);
    MakeCaption("Title", rect, {0.0f, 270.0f}, {420.0f, 80.0f}, "Settings", 52.0f, UiLook::kGold);
    // The rows are 80 high and 100 apart, which leaves gaps of 20. A fourth row at -160 would span
    // -200 to -120 and run into the privacy button, whose top is at -135.
    AddSwitch<Ui::SettingsPopup::MusicButton>(rect, "Music", 140.0f);
    AddSwitch<Ui::SettingsPopup::SoundButton>(rect, "Sound", 40.0f);
    AddSpriteSwitch<Ui::SettingsPopup::VibrationButton>(rect, "Vibration", -60.0f);

    // Nothing else moves when the button is left out; its place in the panel stays empty.
    if (withPrivacy)
    {
        auto& privacy =
            MakeFramedButton("PrivacyButton", rect, {0.0f, -180.0f}, {300.0f, 90.0f}, UiLook::kNeutral, "Privacy");
        // MakeFramedButton adds a Button to the object it returns, so the result can be
        // dereferenced without a check.
        auto& privacyButton = *privacy.GetComponent<Engine::Button>();
        privacy.AddComponent<Ui::SettingsPopup::PrivacyButton>().SetButton(&privacyButton);
    }

    auto& version = MakeRect("Version", rect, {0.0f, -290.0f}, {300.0f, 40.0f}).GetGameObject();
    auto& popup = root.AddComponent<Ui::SettingsPopup::SettingsPopup>();
    auto& versionLabel = version.AddComponent<Engine::Text>();
    versionLabel.SetFontSize(28.0f);
    versionLabel.SetColor(Engine::Color(0.7f, 0.72f, 0.8f, 1.0f));
    popup.SetVersionLabel(&versionLabel);

    // The button's outer edges reach 286 and 336, just inside the panel's corner at 300 and 350.
    auto& close = MakeFramedButton("Close", rect, {250.0f, 300.0f}, {72.0f, 72.0f}, UiLook::kDanger, "X");
    close.AddComponent<Hollin::Ui::ClosePopupButton>();
    AddPopupOpening(root, root);
    // Kept last, when the switches and buttons exist; a control added after this call would not be
    // there for it to handle.
    SceneSounds::Dress(root);
}
} // namespace

std::shared_ptr<const Engine::ObjectTemplate> SettingsPopupTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "SettingsPopup", [](Engine::GameObject& root) { BuildSettingsPopup(root, true); }));
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> TutorialSettingsPopupTemplate()
{
    // This static is separate from the full popup's, so both variants can be in use at once; they
    // differ in the flag and the root's name.
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "TutorialSettingsPopup", [](Engine::GameObject& root) { BuildSettingsPopup(root, false); }));
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> SettingsButtonTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "SettingsButton",
            [](Engine::GameObject& root)
            {
                dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({96.0f, 96.0f});
                // A grey cog on a blue face: the usual settings mark.
                auto& face = root.AddComponent<Engine::Image>();
                face.SetSprite(ButtonSprite(UiLook::kNeutral));
                face.SetType(Engine::ImageType::Sliced);
                root.AddComponent<Engine::Button>().SetTargetGraphic(&face);
                // The icon is raised by 3, like the captions on framed buttons, to sit in the
                // middle of the face above its lip.
                auto& cog = MakeRect("Icon", root.GetTransform(), {0.0f, 3.0f}, {64.0f, 64.0f})
                                .GetGameObject()
                                .AddComponent<Engine::Image>();
                // A new sprite object is made each time this builder runs.
                cog.SetSprite(Sprite("settings_cog", "Gear", Engine::Color(0.88f, 0.9f, 0.95f, 1.0f), {64.0f, 64.0f}));
                // The cog covers most of the button, so it lets the pointer through to the face
                // below.
                cog.SetRaycastTarget(false);
                // This button leads to the full popup, privacy button included; the tutorial
                // variant has to be set by other means.
                root.AddComponent<Ui::SettingsPopup::SettingsButton>().SetPopup(SettingsPopupTemplate());
                SceneSounds::Dress(root);
            }));
    return made;
}
} // namespace Content
