/*
 * Fills the units and talents panels with a grid and controls, and describes their cells and
 * popups as templates. Each builder attaches a screen component to the panel it is given and hands
 * it the grid and a cell template, whose function then builds a cell on a fresh root. Popup
 * templates travel with whatever opens them: the unit cell carries one, the talent upgrade button
 * the other. Talent cells and the talent popup share one rarity table. RegisterMenuScreenConfigs
 * stands apart from the builders: it adds the talent icon table to the asset catalog and to the
 * rows of configs to install.
 */
#include "scenes/MenuScreens.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Boot/ConfigsInstallState.h"
#include "Cheats/CheatsVisibilityFollower.h"
#include "Cheats/Menu/ResetUnitLevelButton.h"
#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/TypeExtensions.h"
#include "Hollin/Utils/UI/StateButton.h"
#include "Meta/TalentId.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"
#include "Ui/Menu/TalentsScreen/TalentIconsConfig.h"
#include "Ui/Menu/TalentsScreen/TalentRarityViewConfigs.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradePopup.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "Ui/Menu/UnitsScreen/UnitClosedView.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "Ui/Menu/UnitsScreen/UnitSkinView.h"
#include "Ui/Menu/UnitsScreen/UnitStatView.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
using Engine::Color;
using Engine::Vector2;

// Position comes before size, the reverse of the helper in MainMenuScene.cpp. Calls copied from
// one file to the other compile unchanged but swap the two, so check the order when moving code.
Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Returns the image rather than the rect, so callers can keep it as a part or change its fill;
// they reach the object through GetGameObject.
Engine::Image& Panel(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size, Color color)
{
    auto& image = Rect(name, parent, position, size).GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

// The text defaults to empty for labels that a view fills in later; fixed captions pass theirs.
Engine::Text& Label(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size, float fontSize,
                    const std::string& text = "")
{
    auto& label = Rect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A caption on a button must not become a pointer target of its own; the button's image takes
    // the tap.
    label.SetRaycastTarget(false);
    return label;
}

// The skin view and the animator it drives share one object, so moving or hiding the figure
// affects both.
Ui::Menu::UnitSkinView& SkinView(Engine::Transform& parent, Vector2 position, Vector2 size)
{
    auto& figure = Rect("Figure", parent, position, size);
    auto& skin = figure.GetGameObject().AddComponent<Ui::Menu::UnitSkinView>();
    skin.Setup(&figure.GetGameObject().AddComponent<Engine::SkeletonAnimator>());
    return skin;
}

// The popup bounces once when a level is bought.
Engine::AnimationClipPtr UpgradeClip()
{
    auto clip = std::make_shared<Engine::AnimationClip>("UnitUpgrade");
    // The scale rises from 1 to 1.08 at 0.12 seconds and is back at 1 at 0.3. Ending on the
    // starting value matters, as the popup would otherwise stay enlarged. One curve serves both
    // axes, which keeps the proportions.
    const Engine::AnimationCurve scale{{0.0f, 1.0f}, {0.12f, 1.08f}, {0.3f, 1.0f}};
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
    // The length matches the last key; a shorter one would cut the clip off before the scale is
    // back at 1.
    clip->SetLength(0.3f);
    return clip;
}

Ui::Menu::UnitStatView& StatLine(Engine::Transform& parent, const std::string& name, float y)
{
    auto& label = Label(name, parent, {0.0f, y}, {700.0f, 56.0f}, 40.0f);
    auto& view = label.GetGameObject().AddComponent<Ui::Menu::UnitStatView>();
    // The first format has room for two values and the second for one. With 100 and 110 the health
    // line reads "Health: 100 > 110", and with 100 alone "Health: 100". The name is both the
    // object's name and the visible caption.
    view.Setup(&label, name + ": {0} > {1}", name + ": {0}");
    return view;
}

// Each call makes a new template, and BuildUnitsScreen calls it once. The lambda builds the whole
// popup on its root and records in parts the pieces the popup component has to update.
std::shared_ptr<const Engine::ObjectTemplate> UnitUpgradePopupTemplate()
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "UnitUpgradePopup",
        [](Engine::GameObject& root)
        {
            auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
            rect.SetSizeDelta({860.0f, 1300.0f});
            root.AddComponent<Engine::Image>().SetColor(Color(0.13f, 0.15f, 0.24f, 1.0f));
            Ui::Menu::UnitUpgradePopup::Parts parts;
            parts.LabelName = &Label("Name", rect, {0.0f, 570.0f}, {800.0f, 80.0f}, 60.0f);
            parts.LabelLevel = &Label("Level", rect, {0.0f, 490.0f}, {400.0f, 60.0f}, 44.0f);
            parts.SkinView = &SkinView(rect, {0.0f, 280.0f}, {320.0f, 320.0f});
            parts.LabelDescription = &Label("Description", rect, {0.0f, 80.0f}, {780.0f, 90.0f}, 32.0f);
            // The four stat lines are 56 high and 60 apart, so 4 units separate them. A fifth at
            // -250 would run into the cards bar, whose top edge is at -255.
            parts.Hp = &StatLine(rect, "Health", -10.0f);
            parts.Dmg = &StatLine(rect, "Damage", -70.0f);
            parts.Cd = &StatLine(rect, "Cooldown", -130.0f);
            parts.Spd = &StatLine(rect, "Speed", -190.0f);

            auto& bar = Panel("CardsBar", rect, {0.0f, -280.0f}, {600.0f, 50.0f}, Color(0.08f, 0.08f, 0.12f, 1.0f));
            auto& fill =
                Panel("Fill", bar.GetTransform(), {0.0f, 0.0f}, {600.0f, 50.0f}, Color(0.3f, 0.7f, 1.0f, 1.0f));
            // As a filled image the bar shows progress by how much of it is drawn, so its rect
            // keeps the full 600 width and no layout changes with the card count.
            fill.SetType(Engine::ImageType::Filled);
            fill.SetFillMethod(Engine::FillMethod::Horizontal);
            parts.CardsProgress = &fill;
            parts.LabelCardsCount = &Label("Cards", bar.GetTransform(), {0.0f, 0.0f}, {600.0f, 50.0f}, 34.0f);

            // The button's root and the "MAX LEVEL" label share the height -450. They are
            // alternatives, and the popup gets both as separate roots to switch between; nothing
            // is hidden here.
            auto& rootDefault = Rect("Default", rect, {0.0f, -450.0f}, {860.0f, 200.0f});
            auto& buttonRect = Rect("ButtonUpgrade", rootDefault, {0.0f, 0.0f}, {440.0f, 150.0f});
            auto& buttonImage = buttonRect.GetGameObject().AddComponent<Engine::Image>();
            buttonImage.SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
            auto& button = buttonRect.GetGameObject().AddComponent<Engine::Button>();
            button.SetTargetGraphic(&buttonImage);
            // The popup works through this StateButton and not the plain Button, so the button
            // must be handed to it first.
            auto& stateButton = buttonRect.GetGameObject().AddComponent<Hollin::Utils::StateButton>();
            stateButton.SetButton(&button);
            Label("Caption", buttonRect, {0.0f, 30.0f}, {440.0f, 60.0f}, 44.0f, "UPGRADE");
            parts.LabelPrice = &Label("Price", buttonRect, {0.0f, -35.0f}, {440.0f, 50.0f}, 36.0f);
            parts.ButtonUpgrade = &stateButton;
            parts.RootDefault = &rootDefault.GetGameObject();
            parts.RootMaxLvl =
                &Label("MaxLevel", rect, {0.0f, -450.0f}, {600.0f, 100.0f}, 56.0f, "MAX LEVEL").GetGameObject();

            auto& close = Rect("Close", rect, {370.0f, 590.0f}, {100.0f, 100.0f});
            close.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.75f, 0.25f, 0.25f, 1.0f));
            close.GetGameObject().AddComponent<Engine::Button>();
            close.GetGameObject().AddComponent<Hollin::Ui::ClosePopupButton>();
            Label("X", close, {0.0f, 0.0f}, {100.0f, 100.0f}, 56.0f, "X");

            auto& animation = root.AddComponent<Engine::Animation>();
            parts.ClipUpgrade = UpgradeClip();
            // The animation and parts hold the same clip, so the one the popup asks for is one the
            // animation knows.
            animation.AddClip(parts.ClipUpgrade);
            // Otherwise the bounce would play as soon as the popup appears, before anything is
            // bought.
            animation.SetPlayAutomatically(false);
            parts.Animation = &animation;
            auto& popup = root.AddComponent<Ui::Menu::UnitUpgradePopup>();
            // Setup comes after all parts are filled in. The reset button below needs the popup
            // itself, so it can be built only after this point.
            popup.Setup(parts);

            // A developer tool: back to level 1, hidden with the other tools.
            auto& reset = Rect("ResetUnitLevel", rect, {-350.0f, 590.0f}, {130.0f, 90.0f});
            reset.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.2f, 0.2f, 0.25f, 1.0f));
            reset.GetGameObject().AddComponent<Engine::Button>();
            reset.GetGameObject().AddComponent<Cheats::Menu::ResetUnitLevelButton>().SetPopup(&popup);
            Label("Caption", reset, {0.0f, 0.0f}, {130.0f, 90.0f}, 30.0f, "Lvl 1");
            // The follower sits on the root and not on the button it controls, so it stays active
            // while that button is hidden and can show it again.
            root.AddComponent<Cheats::CheatsVisibilityFollower>().SetTarget(&reset.GetGameObject());
        }));
}

// The popup template is captured by value, so it lives as long as the cell template does, and the
// cells made from it share that one description.
std::shared_ptr<const Engine::ObjectTemplate>
UnitCellTemplate(const Hollin::Ui::PopupTemplate<Ui::Menu::UnitUpgradePopup>& popup)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "MenuUnitsCell",
        [popup](Engine::GameObject& root)
        {
            auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
            rect.SetSizeDelta({240.0f, 300.0f});

            // The opened and closed panels have the same rect, so one covers the other and just
            // one should be active at a time.
            auto& opened = Panel("Opened", rect, {0.0f, 0.0f}, {240.0f, 300.0f}, Color(0.22f, 0.3f, 0.46f, 1.0f));
            // The button is on the opened panel, so a locked cell, which shows the closed panel,
            // has nothing to tap.
            auto& click = opened.GetGameObject().AddComponent<Engine::Button>();
            Ui::Menu::UnitOpenedView::Parts parts;
            parts.ClickHandler = &click;
            parts.UpgradePopup = popup;
            parts.LabelName = &Label("Name", opened.GetTransform(), {0.0f, 120.0f}, {230.0f, 44.0f}, 32.0f);
            parts.SkinView = &SkinView(opened.GetTransform(), {0.0f, 0.0f}, {180.0f, 180.0f});
            parts.LabelLevel = &Label("Level", opened.GetTransform(), {0.0f, -120.0f}, {230.0f, 44.0f}, 32.0f);
            parts.ReadyToUpgradeIndicator = &Panel("ReadyDot", opened.GetTransform(), {95.0f, 125.0f}, {30.0f, 30.0f},
                                                   Color(1.0f, 0.3f, 0.2f, 1.0f))
                                                 .GetGameObject();
            parts.Star =
                &Label("Star", opened.GetTransform(), {-95.0f, 125.0f}, {44.0f, 44.0f}, 40.0f, "*").GetGameObject();
            auto& openedView = opened.GetGameObject().AddComponent<Ui::Menu::UnitOpenedView>();
            openedView.Setup(parts);

            auto& closed = Panel("Closed", rect, {0.0f, 0.0f}, {240.0f, 300.0f}, Color(0.16f, 0.17f, 0.22f, 1.0f));
            Label("Lock", closed.GetTransform(), {0.0f, 0.0f}, {230.0f, 60.0f}, 40.0f, "LOCKED");
            auto& closedView = closed.GetGameObject().AddComponent<Ui::Menu::UnitClosedView>();
            // Switched off only after its view is attached, so a new cell starts with the opened
            // look until MenuUnitsCell decides.
            closed.GetGameObject().SetActive(false);

            // The cell component goes on the root, which stays active whichever of the two panels
            // is shown.
            root.AddComponent<Ui::Menu::MenuUnitsCell>().Setup(&openedView, &closedView);
        }));
}
// ---- talents

Engine::SpritePtr CardSprite(const std::string& name, Color color)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Size = {64.0f, 64.0f};
    sprite->Painter = "Rect";
    sprite->BaseColor = color;
    return sprite;
}

std::shared_ptr<const Ui::Menu::TalentRarityViewConfigs> MakeRarityViews()
{
    using Meta::TalentRarity;
    // The first colour is for the card, and the second, darker one is shared by the icon, level
    // and value backgrounds. For "rare" the names become talent_card_rare, talent_icon_bg_rare and
    // so on.
    auto entry = [](TalentRarity rarity, const std::string& name, Color back, Color detail)
    {
        return Ui::Menu::TalentRarityViewConfig{
            rarity, CardSprite("talent_card_" + name, back), CardSprite("talent_icon_bg_" + name, detail),
            CardSprite("talent_level_bg_" + name, detail), CardSprite("talent_value_bg_" + name, detail)};
    };
    // A new rarity needs a row here, because the cells get their backgrounds from this table.
    return std::make_shared<const Ui::Menu::TalentRarityViewConfigs>(std::vector<Ui::Menu::TalentRarityViewConfig>{
        entry(TalentRarity::Common, "common", Color(0.35f, 0.38f, 0.42f, 1.0f), Color(0.25f, 0.27f, 0.3f, 1.0f)),
        entry(TalentRarity::Rare, "rare", Color(0.2f, 0.4f, 0.75f, 1.0f), Color(0.12f, 0.25f, 0.5f, 1.0f)),
        entry(TalentRarity::Epic, "epic", Color(0.55f, 0.25f, 0.7f, 1.0f), Color(0.35f, 0.14f, 0.45f, 1.0f))});
}

std::shared_ptr<Ui::Menu::TalentIconsConfig> MakeTalentIconsConfig()
{
    std::vector<Ui::Menu::TalentIconConfig> configs;
    float hue = 0.0f;
    // The ids are read from the constants of Meta::TalentId, so a talent added there gets an icon
    // with no change here. Colours follow the order of the ids, so inserting one shifts the
    // colours after it.
    for (const auto& id : Hollin::Utils::TypeExtensions::GetConstValues<Meta::TalentId>())
    {
        auto icon = std::make_shared<Engine::Sprite>();
        icon->Name = "talent_" + std::string(id);
        icon->Size = {96.0f, 96.0f};
        icon->Painter = "Circle";
        // The step moves the colour from green towards red: the first id gets (0.5, 0.9, 0.4) and
        // the second, at 0.09, gets (0.545, 0.855, 0.427). The twelfth reaches 0.99, which still
        // keeps red below 1.
        icon->BaseColor = Color(0.5f + 0.5f * hue, 0.9f - 0.5f * hue, 0.4f + 0.3f * hue, 1.0f);
        hue += 0.09f;
        configs.push_back({std::string(id), icon});
    }
    return std::make_shared<Ui::Menu::TalentIconsConfig>(std::move(configs));
}

// A card's parts under root, sized 300 x 360.
Ui::Menu::MenuTalentCell& AddTalentCell(Engine::GameObject& root,
                                        const std::shared_ptr<const Ui::Menu::TalentRarityViewConfigs>& rarities)
{
    auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
    rect.SetSizeDelta({300.0f, 360.0f});
    Ui::Menu::MenuTalentCell::Parts parts;
    parts.ViewConfigs = rarities;
    parts.CardBg = &root.AddComponent<Engine::Image>();
    parts.LabelName = &Label("Name", rect, {0.0f, 145.0f}, {290.0f, 50.0f}, 34.0f);
    // White leaves a sprite's own colours unchanged, so the backgrounds from the rarity table and
    // the talent's icon appear as they were made.
    parts.IconBg = &Panel("IconBg", rect, {0.0f, 30.0f}, {150.0f, 150.0f}, Color::White());
    parts.Icon = &Panel("Icon", parts.IconBg->GetTransform(), {0.0f, 0.0f}, {110.0f, 110.0f}, Color::White());
    // This empty rect groups what belongs to an unlocked talent, so one switch hides the level and
    // its background together. The value plate is a child of the card instead and is not affected
    // by that switch.
    auto& unlocked = Rect("Unlocked", rect, {0.0f, 0.0f}, {300.0f, 360.0f});
    parts.LevelBg = &Panel("LevelBg", unlocked, {0.0f, -80.0f}, {200.0f, 50.0f}, Color::White());
    parts.LabelLevel = &Label("Level", parts.LevelBg->GetTransform(), {0.0f, 0.0f}, {200.0f, 50.0f}, 32.0f);
    parts.ValueBg = &Panel("ValueBg", rect, {0.0f, -140.0f}, {240.0f, 50.0f}, Color::White());
    parts.LabelValue = &Label("Value", parts.ValueBg->GetTransform(), {0.0f, 0.0f}, {240.0f, 50.0f}, 32.0f);
    // It takes the same height, -80, as the level plate it stands in for. Both roots are active at
    // this point, and the cell has to choose between them.
    auto& locked = Label("Locked", rect, {0.0f, -80.0f}, {240.0f, 50.0f}, 32.0f, "LOCKED");
    parts.RootUnlocked = &unlocked.GetGameObject();
    parts.RootLocked = &locked.GetGameObject();
    auto& cell = root.AddComponent<Ui::Menu::MenuTalentCell>();
    cell.Setup(parts);
    return cell;
}

// The shared pointer is captured by value, so the rarity table stays alive as long as the template
// does.
std::shared_ptr<const Engine::ObjectTemplate>
TalentCellTemplate(std::shared_ptr<const Ui::Menu::TalentRarityViewConfigs> rarities)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "MenuTalentCell", [rarities](Engine::GameObject& root) { AddTalentCell(root, rarities); }));
}

std::shared_ptr<const Engine::ObjectTemplate>
TalentUpgradePopupTemplate(std::shared_ptr<const Ui::Menu::TalentRarityViewConfigs> rarities)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "TalentUpgradePopup",
        [rarities](Engine::GameObject& root)
        {
            auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
            rect.SetSizeDelta({760.0f, 820.0f});
            root.AddComponent<Engine::Image>().SetColor(Color(0.13f, 0.15f, 0.24f, 1.0f));
            Label("Title", rect, {0.0f, 330.0f}, {700.0f, 80.0f}, 56.0f, "TALENT UPGRADED");
            auto& cellRect = Rect("Cell", rect, {0.0f, -20.0f}, {300.0f, 360.0f});
            // The card is an ordinary talent cell on a child object, so the popup can show a
            // talent exactly as the grid does. Its rect already has the 300 x 360 that
            // AddTalentCell sets.
            auto& cell = AddTalentCell(cellRect.GetGameObject(), rarities);
            auto& close = Rect("Close", rect, {0.0f, -320.0f}, {300.0f, 110.0f});
            close.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
            close.GetGameObject().AddComponent<Engine::Button>();
            close.GetGameObject().AddComponent<Hollin::Ui::ClosePopupButton>();
            Label("Caption", close, {0.0f, 0.0f}, {300.0f, 110.0f}, 48.0f, "OK");
            root.AddComponent<Ui::Menu::TalentUpgradePopup>().Setup(&cell);
        }));
}

} // namespace

// The panel must already have its background and title; this adds to it and returns the new
// component, which belongs to the panel's object.
Ui::Menu::UnitsScreen& BuildUnitsScreen(Engine::RectTransform& panel)
{
    auto& grid = Rect("Cells", panel, {0.0f, -100.0f}, {1020.0f, 1500.0f});
    auto& layout = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 240 + 3 * 20 = 1020, exactly the grid's width. Cell size,
    // spacing, column count and grid width have to change together, and the size repeats the one
    // in UnitCellTemplate.
    layout.SetCellSize({240.0f, 300.0f});
    layout.SetSpacing({20.0f, 20.0f});
    layout.SetConstraint(Engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(4);

    // The typed wrapper records which component the popup's root carries, so the template must
    // keep adding a UnitUpgradePopup there.
    Hollin::Ui::PopupTemplate<Ui::Menu::UnitUpgradePopup> popup = UnitUpgradePopupTemplate();
    auto& screen = panel.GetGameObject().AddComponent<Ui::Menu::UnitsScreen>();
    screen.Setup(UnitCellTemplate(popup), &grid);
    screen.SetMenuPanelId(Ui::Menu::MenuPanelId::Units);
    return screen;
}
Ui::Menu::TalentsScreen& BuildTalentsScreen(Engine::RectTransform& panel)
{
    // Made once and passed to both the cell and the popup template, so the two cannot show
    // different colours for a rarity.
    auto rarities = MakeRarityViews();
    auto& grid = Rect("Cards", panel, {0.0f, 40.0f}, {1000.0f, 1200.0f});
    auto& layout = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    // Three cards and two gaps need 3 * 300 + 2 * 20 = 940 of the 1000 available. In height, three
    // rows take 3 * 360 + 2 * 20 = 1120 of 1200; a fourth would reach the upgrade button, whose
    // top edge is 20 below the grid.
    layout.SetCellSize({300.0f, 360.0f});
    layout.SetSpacing({20.0f, 20.0f});
    layout.SetConstraint(Engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(3);

    auto& buttonRect = Rect("UpgradeButton", panel, {0.0f, -660.0f}, {480.0f, 160.0f});
    auto& image = buttonRect.GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
    auto& button = buttonRect.GetGameObject().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    auto& stateButton = buttonRect.GetGameObject().AddComponent<Hollin::Utils::StateButton>();
    stateButton.SetButton(&button);
    Label("Caption", buttonRect, {0.0f, 30.0f}, {480.0f, 60.0f}, 44.0f, "UPGRADE");
    Ui::Menu::TalentUpgradeButton::Parts parts;
    parts.Button = &stateButton;
    parts.LabelPrice = &Label("Price", buttonRect, {0.0f, -35.0f}, {480.0f, 50.0f}, 36.0f);
    // The root is the button's whole object, so hiding it removes the caption, price and indicator
    // as well.
    parts.Root = &buttonRect.GetGameObject();
    parts.UpgradePopup = TalentUpgradePopupTemplate(rarities);
    parts.Indicator =
        &Panel("Indicator", buttonRect, {220.0f, 60.0f}, {36.0f, 36.0f}, Color(1.0f, 0.3f, 0.2f, 1.0f)).GetGameObject();
    auto& upgradeButton = buttonRect.GetGameObject().AddComponent<Ui::Menu::TalentUpgradeButton>();
    upgradeButton.Setup(parts);

    auto& screen = panel.GetGameObject().AddComponent<Ui::Menu::TalentsScreen>();
    // The screen receives the upgrade button after its Setup, so it never holds one without its
    // parts.
    screen.Setup(TalentCellTemplate(rarities), &grid, &upgradeButton);
    screen.SetMenuPanelId(Ui::Menu::MenuPanelId::Talents);
    return screen;
}

// Call this before the configs are installed, since it only adds to the lists and installs nothing
// itself.
void RegisterMenuScreenConfigs(Engine::AssetCatalog& catalog)
{
    catalog.Register<Ui::Menu::TalentIconsConfig>(Ui::Menu::TalentIconsConfig::kAssetKey, &MakeTalentIconsConfig);
    // Taken by reference: the row has to end up in the shared list, and adding it to a copy would
    // have no effect.
    auto& rows = Boot::ConfigsInstallState::Rows();
    const bool listed = std::any_of(rows.begin(), rows.end(),
                                    [](const auto& row) { return row.Key == Ui::Menu::TalentIconsConfig::kAssetKey; });
    // The check by key lets this function run more than once, or after someone else has listed the
    // config, without a second row for the same asset.
    if (!listed)
    {
        rows.push_back(
            Boot::ConfigsInstallState::RowOf<Ui::Menu::TalentIconsConfig>(Ui::Menu::TalentIconsConfig::kAssetKey));
    }
}
} // namespace Content
