#include "scenes/MenuScreens.h"

#include <memory>
#include <string>

#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/StateButton.h"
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

Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Image& Panel(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size, Color color)
{
    auto& image = Rect(name, parent, position, size).GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Text& Label(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size, float fontSize,
                    const std::string& text = "")
{
    auto& label = Rect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    label.SetRaycastTarget(false);
    return label;
}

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
    const Engine::AnimationCurve scale{{0.0f, 1.0f}, {0.12f, 1.08f}, {0.3f, 1.0f}};
    clip->AddCurve(Engine::AnimatedProperty::ScaleX, scale);
    clip->AddCurve(Engine::AnimatedProperty::ScaleY, scale);
    clip->SetLength(0.3f);
    return clip;
}

Ui::Menu::UnitStatView& StatLine(Engine::Transform& parent, const std::string& name, float y)
{
    auto& label = Label(name, parent, {0.0f, y}, {700.0f, 56.0f}, 40.0f);
    auto& view = label.GetGameObject().AddComponent<Ui::Menu::UnitStatView>();
    view.Setup(&label, name + ": {0} > {1}", name + ": {0}");
    return view;
}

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
            parts.Hp = &StatLine(rect, "Health", -10.0f);
            parts.Dmg = &StatLine(rect, "Damage", -70.0f);
            parts.Cd = &StatLine(rect, "Cooldown", -130.0f);
            parts.Spd = &StatLine(rect, "Speed", -190.0f);

            auto& bar = Panel("CardsBar", rect, {0.0f, -280.0f}, {600.0f, 50.0f}, Color(0.08f, 0.08f, 0.12f, 1.0f));
            auto& fill =
                Panel("Fill", bar.GetTransform(), {0.0f, 0.0f}, {600.0f, 50.0f}, Color(0.3f, 0.7f, 1.0f, 1.0f));
            fill.SetType(Engine::ImageType::Filled);
            fill.SetFillMethod(Engine::FillMethod::Horizontal);
            parts.CardsProgress = &fill;
            parts.LabelCardsCount = &Label("Cards", bar.GetTransform(), {0.0f, 0.0f}, {600.0f, 50.0f}, 34.0f);

            auto& rootDefault = Rect("Default", rect, {0.0f, -450.0f}, {860.0f, 200.0f});
            auto& buttonRect = Rect("ButtonUpgrade", rootDefault, {0.0f, 0.0f}, {440.0f, 150.0f});
            auto& buttonImage = buttonRect.GetGameObject().AddComponent<Engine::Image>();
            buttonImage.SetColor(Color(0.3f, 0.72f, 0.3f, 1.0f));
            auto& button = buttonRect.GetGameObject().AddComponent<Engine::Button>();
            button.SetTargetGraphic(&buttonImage);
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
            animation.AddClip(parts.ClipUpgrade);
            animation.SetPlayAutomatically(false);
            parts.Animation = &animation;
            root.AddComponent<Ui::Menu::UnitUpgradePopup>().Setup(parts);
        }));
}

std::shared_ptr<const Engine::ObjectTemplate>
UnitCellTemplate(const Hollin::Ui::PopupTemplate<Ui::Menu::UnitUpgradePopup>& popup)
{
    return std::make_shared<const Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
        "MenuUnitsCell",
        [popup](Engine::GameObject& root)
        {
            auto& rect = static_cast<Engine::RectTransform&>(root.GetTransform());
            rect.SetSizeDelta({240.0f, 300.0f});

            auto& opened = Panel("Opened", rect, {0.0f, 0.0f}, {240.0f, 300.0f}, Color(0.22f, 0.3f, 0.46f, 1.0f));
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
            closed.GetGameObject().SetActive(false);

            root.AddComponent<Ui::Menu::MenuUnitsCell>().Setup(&openedView, &closedView);
        }));
}
} // namespace

Ui::Menu::UnitsScreen& BuildUnitsScreen(Engine::RectTransform& panel)
{
    auto& grid = Rect("Cells", panel, {0.0f, -100.0f}, {1020.0f, 1500.0f});
    auto& layout = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize({240.0f, 300.0f});
    layout.SetSpacing({20.0f, 20.0f});
    layout.SetConstraint(Engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(4);

    Hollin::Ui::PopupTemplate<Ui::Menu::UnitUpgradePopup> popup = UnitUpgradePopupTemplate();
    auto& screen = panel.GetGameObject().AddComponent<Ui::Menu::UnitsScreen>();
    screen.Setup(UnitCellTemplate(popup), &grid);
    screen.SetMenuPanelId(Ui::Menu::MenuPanelId::Units);
    return screen;
}
} // namespace Content
