/*
 * Builds the developer tools: a cheats panel with its views and popups, a button that hides the
 * tools, an overlay for bringing them back, and a capture cursor. AddDeveloperTools creates two
 * canvases under the given root, while the views and popups are handed on as ObjectTemplates whose
 * lambdas make the objects. Small helpers lay out labels, buttons, fields and rows; the builders
 * then attach the cheat components and pass them pointers to those controls. Popup templates that
 * both the menu and the in-level view list are kept in function statics, so the two views share
 * them.
 */
#include "scenes/CheatsTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"
#include "Cheats/CheatsPopup/ButtonWithInfo.h"
#include "Cheats/CheatsPopup/CheatInfoPopup.h"
#include "Cheats/CheatsPopup/CheatsButton.h"
#include "Cheats/CheatsPopup/CheatsCanvas.h"
#include "Cheats/CheatsPopup/CheatsMainPopup.h"
#include "Cheats/CheatsPopup/CheatsPanelOpener.h"
#include "Cheats/CheatsPopup/CheatsPopupCloseButton.h"
#include "Cheats/CheatsPopup/GeneralCheatsPopup.h"
#include "Cheats/CheatsPopup/TutorialCheatsCell.h"
#include "Cheats/CheatsPopup/TutorialCheatsPopup.h"
#include "Cheats/CheatsVisibilityButton.h"
#include "Cheats/CheatsVisibilityFollower.h"
#include "Cheats/CheatsVisibilityListener.h"
#include "Cheats/CoreCheats/CursorCheats.h"
#include "Cheats/CoreCheats/EndGameButton.h"
#include "Cheats/CoreCheats/InGameCheats.h"
#include "Cheats/CoreCheats/LevelGameplayCheats.h"
#include "Cheats/CoreCheats/LevelsDebug.h"
#include "Cheats/CoreCheats/LoadSceneButton.h"
#include "Cheats/CoreCheats/PauseToggle.h"
#include "Cheats/CoreCheats/ResetDataButton.h"
#include "Cheats/Currencies/AddCurrencyButton.h"
#include "Cheats/Currencies/CheatsCurrencyCell.h"
#include "Cheats/Currencies/CurrenciesCheatsPopup.h"
#include "Cheats/Menu/MenuCheats.h"
#include "Cheats/Wallet/AddLocalCurrencyButton.h"
#include "Cheats/Wallet/LocalCurrencyInputField.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GamePauser/IGamePauser.h"
#include "CustomTools/CursorCanvas_v0.4/CursorCanvas.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/ILocalWallet.h"
#include "Progress/ITutorialsProgress.h"
#include "Progress/IWallet.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Ui/Buttons/ButtonExitToMenu.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputContentType.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollView.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "scenes/ContentRects.h"

namespace Content
{
namespace
{
using Core::GameLoop::LevelEndResult;
using Engine::Color;
using Engine::Vector2;

// Above the game's screens, the loading screens and the tutorial overlay; below the frame-rate badge.
constexpr int kCheatsSortingOrder = 900;
// Above the cheats canvas at 900, so the hold hint is drawn over it, and below the cursor at 2000,
// so the hand is drawn over both. Among these three canvases only the order of the values matters.
constexpr int kRevealSortingOrder = 1100;
constexpr int kCursorSortingOrder = 2000;
// Child positions are literals written for this size and counted from the middle. Half the height
// is 780, so a title 80 high at y 690 ends at 730, 50 below the top edge. A smaller panel needs
// those literals lowered too.
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 1560.0f;
constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 110.0f;
// The step of 135 less the row height of 110 leaves a gap of 25 between neighbouring rows.
constexpr float kRowStep = 135.0f;
constexpr float kFirstRowY = 520.0f;

// Opaque, because a popup lies over the view that opened it and has to hide that view's buttons.
const Color kPanelColor(0.09f, 0.1f, 0.14f, 1.0f);
const Color kButtonColor(0.24f, 0.42f, 0.78f, 1.0f);
// Red for the buttons that reset or erase in bulk and for the panel's close button.
const Color kDangerColor(0.78f, 0.25f, 0.22f, 1.0f);
const Color kFieldColor(0.95f, 0.95f, 0.97f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The text colour for light backgrounds: number fields, the tutorial note and the reveal hint. On
// the dark ones the labels fall back to kWhite.
const Color kDark(0.08f, 0.08f, 0.1f, 1.0f);

// Makes a rect fill its parent. With the anchors in opposite corners the size delta is the
// difference from the parent's size, so zero means exactly as large. Any size and position given
// to MakeRect before are overwritten, so callers that stretch a new rect can pass {} for both.
Engine::RectTransform& Stretch(Engine::RectTransform& rect)
{
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Makes a centred text that ignores the pointer, so a caption lying over a button's image cannot
// catch the tap meant for the button. An empty text is fine and is used for labels that a
// component receives by pointer.
Engine::Text& Label(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size,
                    const std::string& text, float fontSize = 40.0f, Color color = kWhite)
{
    auto& label = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

// A coloured button with a caption; the caption is the button object's only text.
Engine::Button& MakeButton(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size,
                           const std::string& caption, Color color = kButtonColor, float fontSize = 40.0f)
{
    auto& object = MakeRect(name, parent, position, size).GetGameObject();
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    auto& button = object.AddComponent<Engine::Button>();
    // The image is both the visible face and the part that catches the tap, as the caption takes
    // no raycasts.
    button.SetTargetGraphic(&image);
    Label("Caption", object.GetTransform(), {0.0f, 0.0f}, size, caption, fontSize);
    return button;
}

// A popup that covers the panel's view, with its title and a close button.
Engine::RectTransform& PopupFrame(Engine::GameObject& root, const std::string& title)
{
    // The cast is unchecked. It holds because the roots that get here come from PopupTemplate,
    // which creates them with a RectTransform.
    auto& rect = Stretch(static_cast<Engine::RectTransform&>(root.GetTransform()));
    root.AddComponent<Engine::Image>().SetColor(kPanelColor);
    Label("Title", rect, {0.0f, 690.0f}, {700.0f, 80.0f}, title, 56.0f);
    // Spans x -475 to -325, while the panel's own close button at the same height spans 365 to
    // 475. Both stay reachable in the title row when a popup covers the panel.
    MakeButton("Back", rect, {-400.0f, 690.0f}, {150.0f, 90.0f}, "Back")
        .GetGameObject()
        .AddComponent<Cheats::CheatsPopup::CheatsPopupCloseButton>();
    return rect;
}

// Wraps a builder in a shared, immutable template whose root is a RectTransform, as PopupFrame's
// cast requires. The builder moves into the template and may run after the caller has returned, so
// it must own whatever it captures.
std::shared_ptr<const Engine::ObjectTemplate> PopupTemplate(const std::string& name,
                                                            std::function<void(Engine::GameObject&)> build)
{
    return std::make_shared<const Engine::ObjectTemplate>(
        Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(name, std::move(build)));
}

// A light box for whole numbers. The image is the field's target graphic, and the empty dark label
// inside becomes the component that shows the typed text.
Engine::InputField& NumberField(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size)
{
    auto& object = MakeRect(name, parent, position, size).GetGameObject();
    auto& background = object.AddComponent<Engine::Image>();
    background.SetColor(kFieldColor);
    auto& field = object.AddComponent<Engine::InputField>();
    field.SetTargetGraphic(&background);
    field.SetContentType(Engine::InputContentType::IntegerNumber);
    // Nine digits reach at most 999999999, which fits a 32-bit int; ten digits could exceed its
    // limit of 2147483647.
    field.SetCharacterLimit(9);
    field.SetTextComponent(&Label("Text", object.GetTransform(), {0.0f, 0.0f}, size, "", 44.0f, kDark));
    return field;
}

// A labelled switch: the check mark shows while it is on.
Engine::Toggle& Switch(const std::string& name, Engine::Transform& parent, Vector2 position, const std::string& text)
{
    // The toggle is put on the box, not on this row, so a component that a caller adds through the
    // returned toggle's object lands on the box too. Across the width of 820 the label takes x
    // -390 to 170 and the box 280 to 380.
    auto& row = MakeRect(name, parent, position, {kRowWidth, kRowHeight});
    Label("Label", row, {-110.0f, 0.0f}, {560.0f, kRowHeight}, text, 44.0f);
    auto& box = MakeRect("Box", row, {330.0f, 0.0f}, {100.0f, 100.0f}).GetGameObject();
    auto& background = box.AddComponent<Engine::Image>();
    background.SetColor(kFieldColor);
    auto& check = MakeRect("Check", box.GetTransform(), {0.0f, 0.0f}, {64.0f, 64.0f})
                      .GetGameObject()
                      .AddComponent<Engine::Image>();
    check.SetColor(Color(0.25f, 0.7f, 0.35f, 1.0f));
    // The mark lies over the middle 64 of the box's 100 units and would otherwise stand between
    // the pointer and the box there.
    check.SetRaycastTarget(false);
    auto& toggle = box.AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&check);
    return toggle;
}

// Gives a row's centre, counted down from the first: row 0 is at 520, row 3 at 520 - 3 * 135 = 115
// and row 5 at -155. The number is not checked. Row 9, centred at -695 and ending at -750, is the
// last that fits above the panel's lower edge at -780.
float RowY(int row)
{
    return kFirstRowY - kRowStep * static_cast<float>(row);
}

// ---- popups ----

std::shared_ptr<const Engine::ObjectTemplate> GeneralPopupTemplate()
{
    // Made on the first call and shared afterwards, since both the menu and the in-level view list
    // this popup. The static holds just the template; the objects come from the lambda, which
    // captures nothing.
    static const auto made = PopupTemplate(
        "GeneralCheatsPopup",
        [](Engine::GameObject& root)
        {
            auto& rect = PopupFrame(root, "General");
            auto& version = Label("Version", rect, {0.0f, RowY(0)}, {kRowWidth, kRowHeight}, "", 44.0f);
            // A long id gets more room than the version above it: 940 of the panel's 1000 units
            // and a smaller font.
            auto& deviceId = Label("DeviceId", rect, {0.0f, RowY(1)}, {940.0f, kRowHeight}, "", 30.0f);
            auto& copy = MakeButton("CopyDeviceId", rect, {0.0f, RowY(2)}, {kRowWidth, kRowHeight}, "");
            // The button's caption is its only text, so the child search finds exactly that one.
            // It is created empty and handed to the popup together with the button.
            auto* copyLabel = copy.GetGameObject().GetComponentInChildren<Engine::Text>(true);
            root.AddComponent<Cheats::CheatsPopup::GeneralCheatsPopup>().Setup(&deviceId, &version, copyLabel, &copy);
        });
    return made;
}

// Builds the row of one currency; the id serves as object name, as shown text and as the key given
// to the cell. The field ends at x 110, Min spans 130 to 270 and Max 280 to 420, so a wider field
// would run under Min.
void AddCurrencyCell(Engine::Transform& parent, const std::string& currencyId, float y)
{
    auto& row = MakeRect(currencyId, parent, {0.0f, y}, {kRowWidth, kRowHeight});
    Label("Label", row, {-340.0f, 0.0f}, {160.0f, kRowHeight}, currencyId, 40.0f);
    auto& field = NumberField("Amount", row, {-60.0f, 0.0f}, {340.0f, 96.0f});
    auto& min = MakeButton("Min", row, {200.0f, 0.0f}, {140.0f, 96.0f}, "Min");
    auto& max = MakeButton("Max", row, {350.0f, 0.0f}, {140.0f, 96.0f}, "Max");
    auto& cell = row.GetGameObject().AddComponent<Cheats::Currencies::CheatsCurrencyCell>();
    cell.SetCurrencyId(currencyId);
    cell.SetControls(&field, &min, &max);
}

// Caption and grant are made from the same amount, so the text cannot show another sum than the
// component receives: "soft" with 10000 reads "+10000 soft".
void AddGrant(Engine::Transform& parent, const std::string& currencyId, int amount, Vector2 position)
{
    auto& button = MakeButton("Add " + currencyId, parent, position, {400.0f, kRowHeight},
                              "+" + std::to_string(amount) + " " + currencyId);
    button.GetGameObject().AddComponent<Cheats::Currencies::AddCurrencyButton>().SetGrant(currencyId, amount);
}

std::shared_ptr<const Engine::ObjectTemplate> CurrenciesPopupTemplate()
{
    static const auto made = PopupTemplate("CurrenciesCheatsPopup",
                                           [](Engine::GameObject& root)
                                           {
                                               auto& rect = PopupFrame(root, "Currencies");
                                               AddCurrencyCell(rect, "soft", RowY(0));
                                               AddCurrencyCell(rect, "hard", RowY(1));
                                               // Two buttons 400 wide at x -210 and 210 fill the
                                               // row width of 820 and leave 20 between them. Row 2
                                               // stays empty, which sets the grants apart from the
                                               // amount cells.
                                               AddGrant(rect, "soft", 10000, {-210.0f, RowY(3)});
                                               AddGrant(rect, "hard", 1000, {210.0f, RowY(3)});
                                               root.AddComponent<Cheats::Currencies::CurrenciesCheatsPopup>();
                                           });
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> LevelsPopupTemplate()
{
    static const auto made = PopupTemplate(
        "LevelsCheatsPopup",
        [](Engine::GameObject& root)
        {
            auto& rect = PopupFrame(root, "Levels");
            auto& previous = MakeButton("PreviousLevel", rect, {0.0f, RowY(0)}, {kRowWidth, kRowHeight},
                                        "Complete and previous level");
            auto& next =
                MakeButton("NextLevel", rect, {0.0f, RowY(1)}, {kRowWidth, kRowHeight}, "Complete and next level");
            auto& reset =
                MakeButton("ResetLevels", rect, {0.0f, RowY(2)}, {kRowWidth, kRowHeight}, "Reset levels", kDangerColor);
            // Next comes before previous here, unlike on the screen. The three arguments have the
            // same type, so the compiler would accept a wrong order and the buttons would trade
            // their work.
            root.AddComponent<Cheats::CoreCheats::LevelsDebug>().SetButtons(&next, &previous, &reset);
            // A popup without a popup component of its own gets this base one beside its tool
            // components. The general, currency and tutorial popups attach their own type instead.
            root.AddComponent<Cheats::CheatsPopup::BaseCheatsPopup>();
        });
    return made;
}

// Pairs an action button with a small "?" button for its explanation. The holder is 280 wide and
// the callers place holders 300 apart, which leaves 20 between them; inside, the main button ends
// at x 65 and the question mark starts at 73. The note is handed on as a pointer, so it must live
// as long as the buttons do, as it does inside one cell.
Cheats::CheatsPopup::ButtonWithInfo& InfoButton(const std::string& name, Engine::Transform& parent, float x,
                                                const std::string& caption, const std::string& message,
                                                Cheats::CheatsPopup::CheatInfoPopup& infoPopup)
{
    auto& holder = MakeRect(name, parent, {x, -30.0f}, {280.0f, 90.0f});
    auto& main = MakeButton("Main", holder, {-35.0f, 0.0f}, {200.0f, 86.0f}, caption, kButtonColor, 36.0f);
    auto& info = MakeButton("Info", holder, {105.0f, 0.0f}, {64.0f, 64.0f}, "?", Color(0.4f, 0.4f, 0.46f, 1.0f));
    auto& withInfo = holder.GetGameObject().AddComponent<Cheats::CheatsPopup::ButtonWithInfo>();
    withInfo.Setup(&main, &info, &infoPopup, message);
    return withInfo;
}

// The template of one row in the tutorial list, made once like the popups. The three actions of a
// row share a single note, so a row has one place where an explanation appears, and the texts
// differ by button.
std::shared_ptr<const Engine::ObjectTemplate> TutorialCellTemplate()
{
    static const auto made =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "TutorialCheatsCell",
            [](Engine::GameObject& root)
            {
                auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
                rect.SetSizeDelta({900.0f, 200.0f});
                root.AddComponent<Engine::Image>().SetColor(Color(0.16f, 0.18f, 0.25f, 1.0f));
                auto& id = Label("Id", rect, {0.0f, 55.0f}, {860.0f, 60.0f}, "", 40.0f);

                // The note must exist before the buttons, because each takes it by reference.
                // Later siblings are drawn in front, so it is moved to the last place at the end:
                // index 4 of five children. It spans y 15 to 95, which covers the title at 25 to
                // 85 and stops where the button holders begin.
                auto& bubble = MakeRect("Info", rect, {0.0f, 55.0f}, {880.0f, 80.0f});
                bubble.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.98f, 0.92f, 0.55f, 1.0f));
                auto& bubbleText = Label("Text", bubble, {0.0f, 0.0f}, {860.0f, 80.0f}, "", 28.0f, kDark);
                auto& infoPopup = bubble.GetGameObject().AddComponent<Cheats::CheatsPopup::CheatInfoPopup>();
                infoPopup.SetLabel(&bubbleText);
                infoPopup.SetHideDelay(3.0f);
                // There is no text in the note yet, so it starts hidden.
                bubble.GetGameObject().SetActive(false);

                auto& restart = InfoButton("Restart", rect, -300.0f, "Restart",
                                           "Runs it now, if nothing else runs and its conditions hold", infoPopup);
                auto& complete = InfoButton("Complete", rect, 0.0f, "Complete", "Marks it completed", infoPopup);
                auto& reset =
                    InfoButton("Reset", rect, 300.0f, "Reset", "Clears its completion and arms it again", infoPopup);
                // The note lies over the row's title, in front of the buttons' row.
                bubble.SetSiblingIndex(root.Children().size() - 1);
                root.AddComponent<Cheats::CheatsPopup::TutorialCheatsCell>().Setup(&id, &restart, &complete, &reset);
            }));
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> TutorialsPopupTemplate()
{
    static const auto made =
        PopupTemplate("TutorialCheatsPopup",
                      [](Engine::GameObject& root)
                      {
                          auto& rect = PopupFrame(root, "Tutorials");
                          // The list area reaches from y -560 to 600, between the title, which
                          // ends at 650, and the two bottom buttons, whose upper edge is at -625.
                          auto& viewport = MakeRect("Scroll", rect, {0.0f, 20.0f}, {920.0f, 1160.0f});
                          auto& content = MakeRect("Content", viewport, {0.0f, 0.0f}, {920.0f, 1160.0f});
                          // Anchors and pivot lie on the viewport's top edge, so a change of
                          // height extends the list downwards while its first cell stays in place.
                          // The width delta of 0 below keeps it as wide as the viewport.
                          content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
                          content.SetPivot({0.5f, 1.0f});
                          content.SetSizeDelta({0.0f, 1160.0f});
                          auto& layout = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
                          layout.SetSpacing(20.0f);
                          layout.SetChildAlignment(Engine::TextAlignment::Top);
                          // With control and expansion off, the group places the cells but leaves
                          // them the 900 by 200 of their own template. With a spacing of 20, the
                          // viewport's 1160 units show five whole cells: 5 * 200 + 4 * 20 = 1080.
                          layout.SetChildControlWidth(false);
                          layout.SetChildControlHeight(false);
                          layout.SetChildForceExpandWidth(false);
                          layout.SetChildForceExpandHeight(false);
                          auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollView>();
                          scroll.SetViewport(&viewport);
                          scroll.SetContent(&content);
                          // The content is exactly as wide as the viewport, so there is nothing to
                          // reach sideways.
                          scroll.SetHorizontal(false);
                          auto& resetAll = MakeButton("ResetAll", rect, {-220.0f, -680.0f}, {400.0f, kRowHeight},
                                                      "Reset all", kDangerColor);
                          auto& completeAll =
                              MakeButton("CompleteAll", rect, {220.0f, -680.0f}, {400.0f, kRowHeight}, "Complete all");
                          // The popup gets the cell's template, not finished cells, because this
                          // builder does not know the tutorials. The scroll view goes along as the
                          // place for them.
                          root.AddComponent<Cheats::CheatsPopup::TutorialCheatsPopup>().Setup(
                              TutorialCellTemplate(), &scroll, &resetAll, &completeAll);
                      });
    return made;
}

// Ties one button to one fixed result. The caption does not determine the result, so the caller
// has to keep the two matched.
void AddEndButton(Engine::Transform& parent, LevelEndResult result, const std::string& caption, Vector2 position)
{
    auto& button = MakeButton("End " + caption, parent, position, {400.0f, kRowHeight}, caption);
    button.GetGameObject().AddComponent<Cheats::CoreCheats::EndGameButton>().SetResult(result);
}

// Used by both the level popup and the direct level view, so it adds controls alone and leaves the
// popup or view component to the caller. It fills rows 0 to 3 of the parent.
void AddLevelControls(Engine::Transform& parent)
{
    auto& pause = Switch("Pause", parent, {0.0f, RowY(0)}, "Pause");
    // The switch's object is its box, so PauseToggle sits beside the Toggle it is given.
    pause.GetGameObject().AddComponent<Cheats::CoreCheats::PauseToggle>().SetToggle(&pause);
    AddEndButton(parent, LevelEndResult::Win, "Win", {-210.0f, RowY(1)});
    AddEndButton(parent, LevelEndResult::Lose, "Lose", {210.0f, RowY(1)});
    AddEndButton(parent, LevelEndResult::Abandon, "Abandon", {-210.0f, RowY(2)});
    AddEndButton(parent, LevelEndResult::Restart, "Restart", {210.0f, RowY(2)});
    AddEndButton(parent, LevelEndResult::Incomplete, "Incomplete", {-210.0f, RowY(3)});
}

// Puts the shared level controls behind a title and a Back button. The first row's upper edge is
// at 575 and the title ends at 650, so the controls need no offset for the frame.
std::shared_ptr<const Engine::ObjectTemplate> LevelPopupTemplate()
{
    static const auto made = PopupTemplate("LevelCheatsPopup",
                                           [](Engine::GameObject& root)
                                           {
                                               auto& rect = PopupFrame(root, "Level");
                                               AddLevelControls(rect);
                                               root.AddComponent<Cheats::CheatsPopup::BaseCheatsPopup>();
                                           });
    return made;
}

std::shared_ptr<const Engine::ObjectTemplate> WalletPopupTemplate()
{
    static const auto made = PopupTemplate(
        "WalletCheatsPopup",
        [](Engine::GameObject& root)
        {
            auto& rect = PopupFrame(root, "Level wallet");
            // The index is also the row, so these three stand at y 520, 385 and 250. Another id
            // added here gets its row, field and button from the loop.
            const std::vector<std::string> currencies{"money", "wood", "metal"};
            for (size_t i = 0; i < currencies.size(); ++i)
            {
                const std::string& id = currencies[i];
                auto& row = MakeRect(id, rect, {0.0f, RowY(static_cast<int>(i))}, {kRowWidth, kRowHeight});
                Label("Label", row, {-330.0f, 0.0f}, {180.0f, kRowHeight}, id, 40.0f);
                auto& field = NumberField("Amount", row, {-20.0f, 0.0f}, {400.0f, 96.0f});
                // The input component sits on the row and the grant component on its button. What
                // makes them work on the same currency is the id that each is given separately.
                auto& input = row.GetGameObject().AddComponent<Cheats::Wallet::LocalCurrencyInputField>();
                input.SetCurrencyId(id);
                input.SetInputField(&field);
                // Unlike in AddGrant, the caption and the amount in the next statement are
                // separate literals, so they have to be changed together.
                auto& add = MakeButton("Add", row, {320.0f, 0.0f}, {180.0f, 96.0f}, "+100");
                add.GetGameObject().AddComponent<Cheats::Wallet::AddLocalCurrencyButton>().SetGrant(id, 100);
            }
            root.AddComponent<Cheats::CheatsPopup::BaseCheatsPopup>();
        });
    return made;
}

// Takes two rows, the given one and the next, so a caller that passes 0 may go on from row 2.
// CursorCheats lands on the switch's box and receives the switch, the button and the empty label
// for the picture's name.
void AddCursorControls(Engine::Transform& parent, int row)
{
    auto& shown = Switch("ShowCursor", parent, {0.0f, RowY(row)}, "Capture cursor");
    auto& next = MakeButton("NextCursor", parent, {200.0f, RowY(row + 1)}, {420.0f, kRowHeight}, "Next picture");
    auto& label = Label("CursorType", parent, {-220.0f, RowY(row + 1)}, {380.0f, kRowHeight}, "", 40.0f);
    shown.GetGameObject().AddComponent<Cheats::CoreCheats::CursorCheats>().Setup(&shown, &next, &label);
}

// The tools of the menu also reload the menu scene straight through the engine.
std::shared_ptr<const Engine::ObjectTemplate> ToolsPopupTemplate(bool withSceneLoad)
{
    // No static holds this template, unlike the other popups: a static would be set by the first
    // call, and a call with the other flag would then get the wrong popup. The flag is captured by
    // value because the builder may run after this function has returned.
    auto build = [withSceneLoad](Engine::GameObject& root)
    {
        auto& rect = PopupFrame(root, "Tools");
        AddCursorControls(rect, 0);
        if (withSceneLoad)
        {
            auto& load =
                MakeButton("LoadMainMenu", rect, {0.0f, RowY(3)}, {kRowWidth, kRowHeight}, "Load MainMenu scene");
            load.GetGameObject().AddComponent<Cheats::CoreCheats::LoadSceneButton>().SetTargetScene(
                Hollin::SceneLoading::SceneNames::MainMenu);
        }
        else
        {
            // Leaves the level for the menu at once, publishing no result (nothing is won, lost or abandoned).
            auto& exit = MakeButton("ExitToMenu", rect, {0.0f, RowY(3)}, {kRowWidth, kRowHeight}, "Back to menu");
            exit.GetGameObject().AddComponent<Ui::Buttons::ButtonExitToMenu>();
        }
        // Row 4 stays empty, so 160 units separate this button from the one above, where
        // neighbouring rows have 25.
        auto& erase = MakeButton("EraseAllData", rect, {0.0f, RowY(5)}, {kRowWidth, kRowHeight},
                                 "Erase all data and quit", kDangerColor);
        erase.GetGameObject().AddComponent<Cheats::CoreCheats::ResetDataButton>();
        root.AddComponent<Cheats::CheatsPopup::BaseCheatsPopup>();
    };
    return PopupTemplate(withSceneLoad ? "MenuToolsCheatsPopup" : "LevelToolsCheatsPopup", build);
}

// ---- views ----

struct Entry
{
    // Serves as the button's object name as well as its text.
    std::string Caption;
    // Shared, so that one popup template can be listed by several views and lives as long as a
    // view's builder refers to it.
    std::shared_ptr<const Engine::ObjectTemplate> Popup;
};

// Makes a view that is a column of buttons, one per entry in list order, each given its entry's
// popup template. The entries move into the builder, which only reads them, so it can build the
// view repeatedly. TView is the component the root gets; CheatsViews names the same type again in
// CheatsViewTemplate::Of, so a change has to be made in both places.
template <class TView>
std::shared_ptr<const Engine::ObjectTemplate> ButtonsViewTemplate(const std::string& name, std::vector<Entry> entries)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        name,
        [entries = std::move(entries)](Engine::GameObject& root)
        {
            auto& rect = Stretch(static_cast<Engine::RectTransform&>(root.GetTransform()));
            for (size_t i = 0; i < entries.size(); ++i)
            {
                auto& button = MakeButton(entries[i].Caption, rect, {0.0f, RowY(static_cast<int>(i))},
                                          {kRowWidth, kRowHeight}, entries[i].Caption);
                button.GetGameObject().AddComponent<Cheats::CheatsPopup::CheatsButton>().SetPopup(entries[i].Popup);
            }
            root.AddComponent<TView>();
        }));
}

// Shows the level controls directly on the view, with no popup in between. The same cast rule as
// for popups applies, hence the RectTransform root.
std::shared_ptr<const Engine::ObjectTemplate> LevelGameplayViewTemplate()
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "LevelGameplayCheats",
        [](Engine::GameObject& root)
        {
            AddLevelControls(Stretch(static_cast<Engine::RectTransform&>(root.GetTransform())));
            root.AddComponent<Cheats::CoreCheats::LevelGameplayCheats>();
        }));
}

// Gathers the panel's views. General, Currencies and Tutorials stand in both button lists and are
// the same template objects each time; Levels belongs to the menu alone, Level and Level wallet to
// a running level. Tools is made separately for each, as its content depends on the flag.
std::vector<Cheats::CheatsView::CheatsViewTemplate> CheatsViews()
{
    using Cheats::CheatsView::CheatsViewTemplate;
    auto menu =
        ButtonsViewTemplate<Cheats::Menu::MenuCheats>("MenuCheats", {
                                                                        {"General", GeneralPopupTemplate()},
                                                                        {"Currencies", CurrenciesPopupTemplate()},
                                                                        {"Levels", LevelsPopupTemplate()},
                                                                        {"Tutorials", TutorialsPopupTemplate()},
                                                                        {"Tools", ToolsPopupTemplate(true)},
                                                                    });
    auto inGame = ButtonsViewTemplate<Cheats::CoreCheats::InGameCheats>("InGameCheats",
                                                                        {
                                                                            {"Level", LevelPopupTemplate()},
                                                                            {"Level wallet", WalletPopupTemplate()},
                                                                            {"Currencies", CurrenciesPopupTemplate()},
                                                                            {"Tutorials", TutorialsPopupTemplate()},
                                                                            {"General", GeneralPopupTemplate()},
                                                                            {"Tools", ToolsPopupTemplate(false)},
                                                                        });
    // A level shows the first of its two views; the direct controls stay listed for a build that puts them first.
    return {
        CheatsViewTemplate::Of<Cheats::Menu::MenuCheats>(menu),
        CheatsViewTemplate::Of<Cheats::CoreCheats::InGameCheats>(inGame),
        CheatsViewTemplate::Of<Cheats::CoreCheats::LevelGameplayCheats>(LevelGameplayViewTemplate()),
    };
}

// ---- reveal gesture ----

std::shared_ptr<const Engine::ObjectTemplate> VisibilityListenerTemplate()
{
    // The root has a canvas of its own, so the overlay does not depend on the cheats canvas and
    // can show while the Tools object there is switched off.
    static const auto made = std::make_shared<
        const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "Cheats Visibility Listener",
        [](Engine::GameObject& root)
        {
            auto& canvas = root.AddComponent<Engine::Canvas>();
            canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
            canvas.SetSortingOrder(kRevealSortingOrder);
            // The hold is read from the pointer itself; the overlay never takes a touch from the game.
            canvas.SetRaycastsEnabled(false);
            auto& group = root.AddComponent<Engine::CanvasGroup>();
            group.SetBlocksRaycasts(false);
            auto& target = MakeRect("Hold Here", root.GetTransform(), {0.0f, 0.0f}, {300.0f, 300.0f});
            // Anchor and pivot both in the upper left put the square's corner on the screen's
            // corner, so it covers the 300 units to the right of it and below it whatever the
            // screen's size.
            target.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            target.SetPivot({0.0f, 1.0f});
            target.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(1.0f, 1.0f, 1.0f, 0.55f));
            Label("Hint", target, {0.0f, 0.0f}, {280.0f, 280.0f}, "Hold here\n4 s to show\nthe tools", 40.0f, kDark);
            auto& listener = root.AddComponent<Cheats::CheatsVisibilityListener>();
            listener.SetTargetRect(&target);
            listener.SetCanvasGroup(&group);
            // Has to agree with the "4 s" written in the hint.
            listener.SetSeconds(4.0f);
        }));
    return made;
}

// ---- the canvases ----

void BuildCheatsCanvas(Engine::Transform& parent)
{
    auto& canvasRect = MakeRect("Cheats Canvas", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& canvasObject = canvasRect.GetGameObject();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kCheatsSortingOrder);

    auto& tools = Stretch(MakeRect("Tools", canvasRect, {}, {}));
    // The follower sits on the canvas object and its target is a child, so setting Tools inactive
    // does not deactivate the follower along with it.
    canvasObject.AddComponent<Cheats::CheatsVisibilityFollower>().SetTarget(&tools.GetGameObject());

    auto& popupRect = MakeRect("CheatsMainPopup", tools, {0.0f, 0.0f}, {kPanelWidth, kPanelHeight});
    auto& popupObject = popupRect.GetGameObject();
    popupObject.AddComponent<Engine::Image>().SetColor(kPanelColor);
    Label("Title", popupRect, {0.0f, 690.0f}, {600.0f, 80.0f}, "Cheats", 60.0f);
    // Views is created before Popups, so an opened popup is drawn over the view. Its opaque
    // background covers the "Cheats" title as well, and the popup's own title appears at the same
    // height.
    auto& views = Stretch(MakeRect("Views", popupRect, {}, {}));
    auto& popups = Stretch(MakeRect("Popups", popupRect, {}, {}));
    auto& mainPopup = popupObject.AddComponent<Cheats::CheatsPopup::CheatsMainPopup>();
    mainPopup.SetViews(CheatsViews());
    mainPopup.SetRoots(views, popups);
    // In front of the popups, so the panel closes from any of them.
    auto& close = MakeButton("CloseCheats", popupRect, {420.0f, 690.0f}, {110.0f, 90.0f}, "X", kDangerColor);
    // The same component as on the outer opener, tied to the same panel.
    close.GetGameObject().AddComponent<Cheats::CheatsPopup::CheatsPanelOpener>().SetPopup(&mainPopup);
    // The panel starts closed. The opener below must therefore stay outside this object, under
    // Tools, or it would be inactive together with the panel it opens.
    popupObject.SetActive(false);

    // The opener and the hide button sit at the right edge, beside the play button.
    auto& opener =
        MakeButton("OpenCheats", tools, {0.0f, 0.0f}, {120.0f, 80.0f}, "Dev", Color(0.2f, 0.2f, 0.25f, 0.8f), 34.0f);
    auto& openerRect = static_cast<Engine::RectTransform&>(opener.GetTransform());
    // Anchor and pivot move to the middle of the right edge first, since the position set after
    // them is measured between the two: x -8 leaves 8 units to the edge at any screen width. The
    // button spans y -480 to -400.
    openerRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    openerRect.SetPivot({1.0f, 0.5f});
    openerRect.SetAnchoredPosition({-8.0f, -440.0f});
    auto& openerButton = opener.GetGameObject().AddComponent<Cheats::CheatsPopup::CheatsPanelOpener>();
    openerButton.SetPopup(&mainPopup);
    // The close button gets no key, so one press of F1 goes to a single component.
    openerButton.SetKey(Engine::KeyCode::F1);

    auto& hide =
        MakeButton("HideTools", tools, {0.0f, 0.0f}, {120.0f, 80.0f}, "Hide", Color(0.2f, 0.2f, 0.25f, 0.8f), 34.0f);
    auto& hideRect = static_cast<Engine::RectTransform&>(hide.GetTransform());
    hideRect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    hideRect.SetPivot({1.0f, 0.5f});
    // Spans y -570 to -490, which leaves 10 units below the opener. Moving or resizing one of them
    // means adjusting the other.
    hideRect.SetAnchoredPosition({-8.0f, -530.0f});
    // The button receives the template alone; the overlay is not created as part of this canvas.
    hide.GetGameObject().AddComponent<Cheats::CheatsVisibilityButton>().SetListenerTemplate(
        VisibilityListenerTemplate());

    // Placed on the canvas object and not on the panel, so this component is active while the
    // panel it points to is closed.
    canvasObject.AddComponent<Cheats::CheatsPopup::CheatsCanvas>().SetPopup(&mainPopup);
}

// The capture cursor: a hand that follows the pointer, with a ring that pops on every press.
void BuildCursorCanvas(Engine::Transform& parent)
{
    auto& canvasRect = MakeRect("Cursor Canvas", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& canvasObject = canvasRect.GetGameObject();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kCursorSortingOrder);
    // The hand lies under the pointer on the topmost of these canvases, so if it took raycasts it
    // would catch the presses meant for the game and the panel below.
    canvas.SetRaycastsEnabled(false);
    auto& group = canvasObject.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);

    auto& effect = MakeRect("Click FX", canvasRect, {0.0f, 0.0f}, {120.0f, 120.0f});
    // Anchored to the lower left corner, like the holder below, so the anchored positions of ring
    // and hand are both counted from that corner and can be compared directly.
    effect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    auto& ring = effect.GetGameObject().AddComponent<Engine::Image>();
    // Alpha 0 keeps the ring unseen until the clip runs.
    ring.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    ring.SetRaycastTarget(false);
    auto& animator = effect.GetGameObject().AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>(CustomTools::CursorCanvas::kClickedState);
    // The press shows the ring at alpha 0.6 and fades it to 0 after 0.3 seconds. The last key
    // matches the clip's length and ends at the resting alpha, so nothing remains visible
    // afterwards.
    clip->AddCurve(Engine::AnimatedProperty::ColorA, Engine::AnimationCurve{{0.0f, 0.6f}, {0.3f, 0.0f}});
    clip->SetLength(0.3f);
    animator.AddClip(clip);
    // Otherwise the ring would flash once when the canvas appears, without a press.
    animator.SetPlayAutomatically(false);

    // An empty rect that carries the picture, so moving the holder moves the hand while the
    // picture keeps its own offset inside it. It is created after the ring and is therefore drawn
    // in front of it.
    auto& holder = MakeRect("Cursor Holder", canvasRect, {0.0f, 0.0f}, {0.0f, 0.0f});
    holder.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    auto& picture = MakeRect("Cursor", holder, {0.0f, 0.0f}, {110.0f, 110.0f}).GetGameObject();
    auto& image = picture.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);

    auto& cursor = canvasObject.AddComponent<CustomTools::CursorCanvas>();
    cursor.SetShowClicks(true);
    cursor.SetCursorType(CustomTools::CursorType::Default);
    cursor.SetClamp(0.5f);
    // The holder, image, animator and group all belong to this canvas object or its children, so
    // the pointers stay valid as long as the hierarchy is destroyed as a whole.
    cursor.SetCursorHolder(&holder);
    cursor.SetCursorImage(&image);
    cursor.SetClickAnimator(&animator);
    cursor.SetCanvasGroup(&group);
}
} // namespace

// Entry point for the tools. Each call adds a new pair of canvases under the root, while the popup
// templates held in statics are reused. The canvases are siblings whose depth comes from their
// sorting orders, so the order of the two calls does not decide which one is in front.
void AddDeveloperTools(Engine::GameObject& root)
{
    BuildCheatsCanvas(root.GetTransform());
    BuildCursorCanvas(root.GetTransform());
}
} // namespace Content
