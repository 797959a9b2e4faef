/*
 * Builds the dialogs, buttons and result screens of a running level in code, as trees of rects
 * with components attached. AddInLevelScreens is the entry: it places the live controls under the
 * canvas or the safe area, while the confirm and no-coins dialogs are templates whose build
 * functions receive a bare root. Helpers make the objects first and then hand pointers to them to
 * a component's Setup, so a part has to exist before the component that uses it is wired.
 * Templates and the buy clip are function-local statics, made on first use and shared from then
 * on.
 */
#include "scenes/InLevelScreens.h"

#include "scenes/ContentRects.h"
#include "scenes/PopupEffects.h"
#include "scenes/SafeAreaRoot.h"
#include "scenes/TutorialWidgets.h"
#include "scenes/UiControls.h"
#include "scenes/UiSettingsTemplates.h"

#include "art/UiSprites.h"
#include "fight/UnitPoseView.h"
#include "scenes/BoardScene.h"

#include <algorithm>
#include <string>

#include "Core/GameLoop/GameplayStage.h"
#include "Core/RestartLevelButton.h"
#include "Core/SimpleStageView.h"
#include "Hollin/Analytics/EventSenders/UI/AnalyticsLocation.h"
#include "Hollin/Analytics/EventSenders/UI/ExitToMenuClickEvent.h"
#include "Hollin/Analytics/EventSenders/UI/ExitToMenuEventSender.h"
#include "Hollin/Analytics/EventSenders/UI/InGameButtonClickEvent.h"
#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Utils/UI/SimpleRaycastBlock.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/Widgets/TutorialDependentSettingsButton.h"
#include "Ui/ConfirmPopup/AbandonGameButton.h"
#include "Ui/ConfirmPopup/ButtonWithLabel.h"
#include "Ui/ConfirmPopup/ConfirmPopup.h"
#include "Ui/ConfirmPopup/ExitToMenuButton.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"
#include "Ui/InGame/GameOver/GameOverManager.h"
#include "Ui/InGame/GameOver/LoseScreen.h"
#include "Ui/InGame/GameOver/RewardsRoot/RewardsLayout.h"
#include "Ui/InGame/GameOver/RewardsRoot/RewardsRoot.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/NoCoinsPopup/NoCoinsPopup.h"
#include "audio/SceneSounds.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiMaterial.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace Content
{
namespace
{
// Over the popups (50) and under the loading screens.
constexpr int kBlockerSortingOrder = 60;

// Anchors on opposite corners with no extra size make the rect follow its parent's size. The size
// and position it was created with are overwritten, so callers can pass {} for them.
Engine::RectTransform& Stretch(Engine::RectTransform& rect)
{
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::Text& MakeText(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                       Engine::Vector2 size, const std::string& text = {}, float fontSize = 40.0f)
{
    return MakeCaption(name, parent, position, size, text, fontSize);
}

// A framed button face with a UI button and a white caption child.
Engine::GameObject& MakeButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                               Engine::Vector2 size, Engine::Text** caption = nullptr,
                               Engine::Color face = UiLook::kNeutral)
{
    return MakeFramedButton(name, parent, position, size, face, {}, caption);
}

// The popup's root fills the screen with a dim backdrop; its framed panel sits in the middle.
Engine::RectTransform& PopupPanel(Engine::GameObject& root, Engine::Vector2 size)
{
    // The cast to a reference throws std::bad_cast for a root with a plain transform, so a popup
    // template has to be made with a RectTransform root, as both templates below are.
    Stretch(dynamic_cast<Engine::RectTransform&>(root.GetTransform()));
    root.AddComponent<Engine::Image>().SetColor(UiLook::kDim);
    auto& panel = MakeRect("Panel", root.GetTransform(), {0.0f, 0.0f}, size);
    auto& image = panel.GetGameObject().AddComponent<Engine::Image>();
    image.SetSprite(PanelSprite(UiLook::kPanel));
    image.SetType(Engine::ImageType::Sliced);
    return panel;
}

// The caption has no text yet; the button component holds it so that the words can be set later.
// The fixed width of 280 matters to the confirm dialog, where centres at -160 and 160 leave a gap
// of 320 - 280 = 40.
Ui::ConfirmPopup::ButtonWithLabel& MakeLabelledButton(const std::string& name, Engine::Transform& parent,
                                                      Engine::Vector2 position, Engine::Color face)
{
    Engine::Text* caption = nullptr;
    auto& object = MakeButton(name, parent, position, {280.0f, 110.0f}, &caption, face);
    auto& button = object.AddComponent<Ui::ConfirmPopup::ButtonWithLabel>();
    button.SetLabel(caption);
    return button;
}

void BuildConfirmPopup(Engine::GameObject& root)
{
    auto& panel = PopupPanel(root, {720.0f, 520.0f});
    auto& title = MakeText("Title", panel, {0.0f, 180.0f}, {660.0f, 80.0f}, {}, 52.0f);
    title.SetColor(UiLook::kGold);
    auto& description = MakeText("Description", panel, {0.0f, 40.0f}, {640.0f, 180.0f}, {}, 36.0f);
    auto& accept = MakeLabelledButton("AcceptButton", panel, {-160.0f, -170.0f}, UiLook::kDanger);
    auto& reject = MakeLabelledButton("RejectButton", panel, {160.0f, -170.0f}, UiLook::kGo);
    root.AddComponent<Ui::ConfirmPopup::ConfirmPopup>().Setup(&title, &description, &accept, &reject);
    AddPopupOpening(root, panel.GetGameObject());
    SceneSounds::Dress(root);
}

// The reward text starts empty and goes to NoCoinsPopup together with the video button and a
// pattern in which {0} stands for the amount: 50 would read as +50 followed by the sprite named
// soft.
void BuildNoCoinsPopup(Engine::GameObject& root)
{
    auto& panel = PopupPanel(root, {660.0f, 460.0f});
    MakeText("Title", panel, {0.0f, 160.0f}, {560.0f, 80.0f}, "Not enough coins", 48.0f).SetColor(UiLook::kGold);
    auto& reward = MakeText("Reward", panel, {0.0f, 30.0f}, {560.0f, 120.0f}, {}, 56.0f);
    Engine::Text* caption = nullptr;
    auto& video = MakeButton("VideoButton", panel, {0.0f, -140.0f}, {320.0f, 110.0f}, &caption, UiLook::kGold);
    caption->SetText("Watch ad");
    root.AddComponent<Ui::NoCoinsPopup::NoCoinsPopup>().Setup(&reward, video.GetComponent<Engine::Button>(),
                                                              "+{0}<sprite name=soft>");
    // The caption pointer is reused: from here on it points to the close button's text, so "Watch
    // ad" had to be set before this call. The button's right edge is at 280 + 36 = 316 of the
    // panel's 330 and its top at 216 of 230, 14 inside both.
    auto& close = MakeButton("CloseButton", panel, {280.0f, 180.0f}, {72.0f, 72.0f}, &caption, UiLook::kDanger);
    caption->SetText("X");
    close.AddComponent<Hollin::Ui::ClosePopupButton>();
    AddPopupOpening(root, panel.GetGameObject());
    SceneSounds::Dress(root);
}

// A clear full-screen catcher on its own canvas, off until something blocks input.
void AddRaycastBlock(Engine::Scene& scene)
{
    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("RaycastBlock");
    canvasObject->MoveToScene(scene);
    canvasObject->AddComponent<Engine::Canvas>().SetSortingOrder(kBlockerSortingOrder);
    auto& block = Stretch(MakeRect("Block", canvasObject->GetTransform(), {}, {})).GetGameObject();
    block.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Only the child is switched off. The canvas object with SimpleRaycastBlock stays active, so
    // the component can still turn the catcher on; the image is fully transparent, so a block
    // changes nothing on screen.
    block.SetActive(false);
    canvasObject->AddComponent<Hollin::Utils::SimpleRaycastBlock>().SetBlock(&block);
}

// Of the controls built here, this is the only one placed under the safe area. The dialog it opens
// is the shared confirm template, and a separate component reports the exit to analytics.
void AddAbandonButton(Engine::Transform& safeArea)
{
    Engine::Text* caption = nullptr;
    auto& object = MakeButton("AbandonGameButton", safeArea, {95.0f, kSafeTopInset - 100.0f}, {150.0f, 90.0f}, &caption,
                              UiLook::kDanger);
    // With both anchors in the top left corner the position counts from there: x 95 with a width
    // of 150 leaves 95 - 75 = 20 to the left edge, and the y offset follows the safe-area inset.
    dynamic_cast<Engine::RectTransform&>(object.GetTransform()).SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    caption->SetText("Exit");
    object.AddComponent<Ui::ConfirmPopup::AbandonGameButton>().SetConfirmPopup(ConfirmPopupTemplate());
    object.AddComponent<Hollin::Analytics::ExitToMenuEventSender>();
    MakeLockable(object);
}

// Outside tutorials and the first level it opens the plain settings popup, else the tutorial one.
void AddSettingsButton(Engine::Transform& canvas)
{
    Engine::Text* caption = nullptr;
    auto& object = MakeButton("SettingsButton", canvas, {280.0f, 470.0f}, {96.0f, 96.0f}, &caption);
    caption->SetText("=");
    auto& button = object.AddComponent<Tutorials::Widgets::TutorialDependentSettingsButton>();
    button.SetPopup(SettingsPopupTemplate());
    button.SetTutorialPopup(TutorialSettingsPopupTemplate());
    object.AddComponent<Hollin::Analytics::InGameButtonClickEvent>().Setup(
        "settings", Hollin::Analytics::AnalyticsLocation::InGame);
}

void ReportClicks(Engine::GameObject& button, const std::string& uiName, const char* location)
{
    button.AddComponent<Hollin::Analytics::InGameButtonClickEvent>().Setup(uiName, location);
}
// One row of reward items, side by side.
std::shared_ptr<const Engine::ObjectTemplate> RewardsRowTemplate()
{
    // Made once and shared by the win and the lose screen. At 190 high with a spacing of 10, two
    // rows take 390 of the 520 that those screens keep for rows.
    static const auto row =
        std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "RewardsLayout",
            [](Engine::GameObject& root)
            {
                dynamic_cast<Engine::RectTransform&>(root.GetTransform()).SetSizeDelta({760.0f, 190.0f});
                auto& layout = root.AddComponent<Engine::HorizontalLayoutGroup>();
                layout.SetSpacing(20.0f);
                layout.SetChildAlignment(Engine::TextAlignment::Center);
                root.AddComponent<Ui::InGame::RewardsLayout>().Setup(&root.GetTransform());
            }));
    return row;
}

// The screen fills the view; its title on top, the reward rows in the middle.
Ui::InGame::RewardsRoot& MakeResultScreen(Engine::GameObject& screen, const std::string& title)
{
    // Shared body of both result screens. Title, rows and the buttons added by the callers are
    // children of the screen, not of the panel, so moving the panel does not move them. The
    // returned RewardsRoot still has to be passed to the win or lose component.
    Stretch(dynamic_cast<Engine::RectTransform&>(screen.GetTransform()));
    screen.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
    auto& panel = MakeRect("Panel", screen.GetTransform(), {0.0f, 0.0f}, {860.0f, 1000.0f}).GetGameObject();
    auto& panelImage = panel.AddComponent<Engine::Image>();
    panelImage.SetSprite(PanelSprite(UiLook::kPanel));
    panelImage.SetType(Engine::ImageType::Sliced);
    panelImage.SetRaycastTarget(false);
    MakeText("Title", screen.GetTransform(), {0.0f, 390.0f}, {760.0f, 120.0f}, title, 88.0f).SetColor(UiLook::kGold);
    auto& rows = MakeRect("Rewards", screen.GetTransform(), {0.0f, 40.0f}, {760.0f, 520.0f});
    auto& layout = rows.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(Engine::TextAlignment::Center);
    auto& rewards = screen.AddComponent<Ui::InGame::RewardsRoot>();
    rewards.Setup(&rows, RewardsRowTemplate());
    return rewards;
}

// The two buttons stand 360 apart with a width of 320, so 40 remains between them. Collect has a
// root of its own, since WinScreen receives that root next to the button; the x2 button goes in by
// itself with its icon.
Ui::InGame::WinScreen& AddWinScreen(Engine::Transform& canvas)
{
    auto& screen = MakeRect("WinScreen", canvas, {}, {}).GetGameObject();
    auto& rewards = MakeResultScreen(screen, "Victory!");
    auto& collectRoot = MakeRect("CollectRoot", screen.GetTransform(), {-180.0f, -330.0f}, {320.0f, 120.0f});
    Engine::Text* caption = nullptr;
    auto& collect = MakeButton("CollectButton", collectRoot, {}, {320.0f, 120.0f}, &caption, UiLook::kGo);
    caption->SetText("Collect");
    auto& x2 = MakeButton("CollectX2Button", screen.GetTransform(), {180.0f, -330.0f}, {320.0f, 120.0f}, &caption,
                          UiLook::kGold);
    caption->SetText("Collect x2");
    // The text moves 30 to the right to make room for the video icon, whose 56 wide square is
    // centred at -115 and so spans -143 to -87 within a button reaching from -160 to 160.
    caption->GetRectTransform()->SetAnchoredPosition({30.0f, 3.0f});
    ReportClicks(collect, "collect", Hollin::Analytics::AnalyticsLocation::InGame);
    ReportClicks(x2, "collect_x2", Hollin::Analytics::AnalyticsLocation::InGame);
    auto& rvIcon = MakeRect("RvIcon", x2.GetTransform(), {-115.0f, 3.0f}, {56.0f, 56.0f})
                       .GetGameObject()
                       .AddComponent<Engine::Image>();
    rvIcon.SetSprite(VideoIconSprite());
    rvIcon.SetRaycastTarget(false);
    auto& win = screen.AddComponent<Ui::InGame::WinScreen>();
    win.SetRewardsRoot(&rewards);
    win.Setup(collect.GetComponent<Engine::Button>(), x2.GetComponent<Engine::Button>(), &rvIcon, &collectRoot);
    return win;
}

// Play again is the level flow's restart button; leave goes to the menu without a result.
Ui::InGame::LoseScreen& AddLoseScreen(Engine::Transform& canvas)
{
    // The exit button goes into LoseScreen directly, but of play again only the root does: its
    // click is handled by RestartLevelButton on the button itself. The sides are swapped against
    // the win screen, so the button in the go colour is on the right here.
    auto& screen = MakeRect("LoseScreen", canvas, {}, {}).GetGameObject();
    auto& rewards = MakeResultScreen(screen, "Defeat");
    auto& againRoot = MakeRect("AgainRoot", screen.GetTransform(), {180.0f, -330.0f}, {320.0f, 120.0f});
    Engine::Text* caption = nullptr;
    auto& again = MakeButton("PlayAgainButton", againRoot, {}, {320.0f, 120.0f}, &caption, UiLook::kGo);
    caption->SetText("Play again");
    again.AddComponent<Core::RestartLevelButton>();
    ReportClicks(again, "play_again", Hollin::Analytics::AnalyticsLocation::GameOverLose);
    auto& exit = MakeButton("ExitButton", screen.GetTransform(), {-180.0f, -330.0f}, {320.0f, 120.0f}, &caption,
                            UiLook::kNeutral);
    caption->SetText("Leave");
    exit.AddComponent<Ui::ConfirmPopup::ExitToMenuButton>();
    exit.AddComponent<Hollin::Analytics::ExitToMenuClickEvent>().Setup("exit_to_menu", "");
    auto& lose = screen.AddComponent<Ui::InGame::LoseScreen>();
    lose.SetRewardsRoot(&rewards);
    lose.Setup(exit.GetComponent<Engine::Button>(), &againRoot);
    return lose;
}

void AddGameOverScreens(Engine::Transform& canvas)
{
    auto& root = MakeRect("GameOver", canvas, {}, {});
    Stretch(root);
    auto& win = AddWinScreen(root);
    auto& lose = AddLoseScreen(root);
    root.GetGameObject().AddComponent<Ui::InGame::GameOverManager>().Setup(&win, &lose);
}
// One cell per player unit of the units table.
constexpr int kAllyCellsCount = 5;
// Five cells fit the narrowest canvas (9:19.5) and the strip under the board fits them on the shortest (3:4).
constexpr float kAllyCellWidth = 180.0f;
constexpr float kAllyCellHeight = 124.0f;
constexpr float kAllyCellGap = 8.0f;
constexpr float kFigureColumn = 84.0f;

// A quick squeeze of the cell when a unit is bought.
Engine::AnimationClipPtr BuyClip()
{
    static const auto clip = []
    {
        auto made = std::make_shared<Engine::AnimationClip>("Buy");
        // Keys are time and scale: full size at 0, 0.85 at 0.1, full size again at 0.25. The last
        // key lies at the clip's end and repeats the first scale, so the cell ends at the size it
        // started from.
        const Engine::AnimationCurve scale{{0.0f, 1.0f}, {0.1f, 0.85f}, {0.25f, 1.0f}};
        made->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
        made->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
        made->SetLength(0.25f);
        return made;
    }();
    return clip;
}

// The whole cell is the buy button: the unit's figure and level on the left (under the opened root), its price on
// the right; a locked unit shows a lock plate instead of the figure. The face greys out while the wallet cannot pay.
Ui::InGame::CharacterBuyCell& AddAllyCell(Engine::Transform& row, int index)
{
    const Engine::Vector2 size{kAllyCellWidth, kAllyCellHeight};
    // Centres the row around x = 0: with five cells index 0 lands at (0 - 2) * 188 = -376, index 2
    // at 0 and index 4 at 376. Dividing by 2.0f keeps the half step that an even count would need.
    const float x = (static_cast<float>(index) - (kAllyCellsCount - 1) / 2.0f) * (kAllyCellWidth + kAllyCellGap);
    auto& cell = MakeRect("CharacterBuyCell" + std::to_string(index), row, {x, 0.0f}, size).GetGameObject();
    Engine::Text* price = nullptr;
    auto& buy = MakeButton("BuyButton", cell.GetTransform(), {}, size, &price, UiLook::kPanelLight);
    auto& button = *buy.GetComponent<Engine::Button>();
    auto& stateButton = buy.AddComponent<Hollin::Utils::StateButton>();
    stateButton.SetButton(&button);
    auto grey = Engine::UiMaterial::Create("Grayscale");
    grey->SetGrayscale(true);
    stateButton.SetGrayscaleMat(grey);
    // Fits the caption to the right part of the button: 96 wide and moved right by 42, it covers
    // -6 to 90 and starts where the figure column ends.
    price->GetRectTransform()->SetAnchoredPosition({kFigureColumn / 2.0f, 3.0f});
    price->GetRectTransform()->SetSizeDelta({kAllyCellWidth - kFigureColumn, kAllyCellHeight - 16.0f});
    price->SetFontSize(28.0f);
    stateButton.SetTextStates({Hollin::Utils::StateButton::GlyphicStates(price, nullptr, nullptr, UiLook::kCaption,
                                                                         Engine::Color(0.8f, 0.8f, 0.8f, 1.0f))});

    // The centre of the left column is -(180 - 84) / 2 = -48, so it spans -90 to -6 and meets the
    // price without overlap.
    const Engine::Vector2 column{-(kAllyCellWidth - kFigureColumn) / 2.0f, 0.0f};
    auto& opened = MakeRect("Opened", buy.GetTransform(), column, {kFigureColumn, kAllyCellHeight}).GetGameObject();
    auto& figure = MakeRect("Figure", opened.GetTransform(), {0.0f, 12.0f}, {66.0f, 80.0f});
    auto& pose = figure.GetGameObject().AddComponent<Engine::Image>();
    pose.SetRaycastTarget(false);
    auto& skeleton = figure.GetGameObject().AddComponent<Engine::SkeletonAnimator>();
    auto& skin = opened.AddComponent<Ui::Menu::UnitSkinView>();
    skin.Setup(&skeleton);
    figure.GetGameObject().AddComponent<UnitPoseView>().Setup(skeleton, nullptr, &pose, false);
    auto& level = MakeText("Level", opened.GetTransform(), {0.0f, -42.0f}, {kFigureColumn, 30.0f}, {}, 22.0f);
    // Takes the same column and size as the opened root, so swapping the two leaves the layout
    // unchanged; the price lies outside both and is not touched by the swap.
    auto& closed = MakeRect("Closed", buy.GetTransform(), column, {kFigureColumn, kAllyCellHeight}).GetGameObject();
    MakeText("Lock", closed.GetTransform(), {0.0f, 0.0f}, {kFigureColumn, 40.0f}, "LOCKED", 18.0f)
        .SetColor(Engine::Color(0.75f, 0.75f, 0.8f, 1.0f));
    closed.SetActive(false);

    // Sits on the cell and not on the button, so the curves, which name no path, scale the whole
    // cell. Automatic play is off because the clip belongs to a purchase.
    auto& animation = cell.AddComponent<Engine::Animation>();
    animation.AddClip(BuyClip());
    animation.SetPlayAutomatically(false);

    Ui::InGame::CharacterBuyCell::Parts parts;
    parts.ButtonBuy = &stateButton;
    parts.LabelPrice = price;
    parts.LabelLevel = &level;
    // The first argument names the sprite and the second is the price, which is printed first:
    // with soft and 50 the label reads 50 followed by the sprite named soft.
    parts.PricePattern = "{1}<sprite name={0}>";
    parts.RootOpened = &opened;
    parts.RootClosed = &closed;
    parts.SkinView = &skin;
    parts.Animation = &animation;
    parts.ClipBuy = BuyClip();
    auto& component = cell.AddComponent<Ui::InGame::CharacterBuyCell>();
    component.Setup(parts);
    return component;
}

// The ally shop in the strip under the board, where the play button stands during Prepare; shown only while a
// fight runs.
void AddAllyShop(Engine::Transform& canvas)
{
    auto& holder = MakeRect("CharacterBuy", canvas, {}, {});
    Stretch(holder);
    auto& row = MakeRect("CharacterBuyRoot", holder, {0.0f, 0.0f},
                         {kAllyCellsCount * (kAllyCellWidth + kAllyCellGap), kAllyCellHeight});
    // Halfway between the bottom of the screen and the lower edge of the board's viewport: an edge
    // at 0.2 of the height would put the strip at 0.1. Both anchors take this one point, so the
    // row keeps its fixed size and only its place follows the canvas.
    const Engine::Vector2 stripCentre{0.5f, BoardLayout::kViewportBottom / 2.0f};
    row.SetAnchors(stripCentre, stripCentre);
    std::vector<Ui::InGame::CharacterBuyCell*> cells;
    for (int i = 0; i < kAllyCellsCount; ++i)
    {
        cells.push_back(&AddAllyCell(row, i));
    }
    // The root fills its cells when injected, so it comes after them in the tree, which is injected in order.
    auto& shop = MakeRect("Shop", row, {}, {}).GetGameObject().AddComponent<Ui::InGame::CharacterBuyRoot>();
    shop.Setup(std::move(cells), true);
    // The stage view is on the holder and switches the row. Were it on the row itself, it would be
    // switched off along with the shop it has to show again.
    holder.GetGameObject().AddComponent<Core::SimpleStageView>().Setup(Core::GameLoop::GameplayStage::Action,
                                                                       &row.GetGameObject());
}
} // namespace

std::shared_ptr<const Engine::ObjectTemplate> ConfirmPopupTemplate()
{
    static const auto popup = std::make_shared<const Engine::ObjectTemplate>(
        Engine::ObjectTemplate::WithRoot<Engine::RectTransform>("ConfirmPopup", &BuildConfirmPopup));
    return popup;
}

std::shared_ptr<const Engine::ObjectTemplate> NoCoinsPopupTemplate()
{
    static const auto popup = std::make_shared<const Engine::ObjectTemplate>(
        Engine::ObjectTemplate::WithRoot<Engine::RectTransform>("NoCoinsPopup", &BuildNoCoinsPopup));
    return popup;
}

// Expects a context, a canvas and a safe area that already belong to the scene being built. Call
// it once per scene: a second call would add a second blocker, shop and game-over manager.
void AddInLevelScreens(Engine::Scene& scene, Engine::DI::SceneContext& context, Engine::Transform& canvas,
                       Engine::Transform& safeArea)
{
    auto& popups = context.GetGameObject().AddComponent<Hollin::Ui::PopupManagerInstaller>();
    context.AddInstaller(popups);
    AddRaycastBlock(scene);
    AddAbandonButton(safeArea);
    AddSettingsButton(canvas);
    AddPopupListeners(Engine::GameObject::Create("PopupListeners", scene));
    AddAllyShop(canvas);
    AddGameOverScreens(canvas);
}
} // namespace Content
