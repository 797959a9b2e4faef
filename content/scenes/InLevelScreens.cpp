#include "scenes/InLevelScreens.h"

#include <string>

#include "Hollin/Ui/PopupManager/ClosePopupButton.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "Hollin/Utils/UI/SimpleRaycastBlock.h"
#include "Ui/ConfirmPopup/AbandonGameButton.h"
#include "Ui/ConfirmPopup/ButtonWithLabel.h"
#include "Ui/ConfirmPopup/ConfirmPopup.h"
#include "Ui/NoCoinsPopup/NoCoinsPopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
// Over the popups (50) and under the loading screens.
constexpr int kBlockerSortingOrder = 60;

Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                                Engine::Vector2 size)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::RectTransform& Stretch(Engine::RectTransform& rect)
{
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::Text& MakeText(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                       Engine::Vector2 size, const std::string& text = {})
{
    auto& label = MakeRect(name, parent, position, size).GetGameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    return label;
}

// An image with a UI button and a caption child.
Engine::GameObject& MakeButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 position,
                               Engine::Vector2 size, Engine::Text** caption = nullptr)
{
    auto& object = MakeRect(name, parent, position, size).GetGameObject();
    object.AddComponent<Engine::Image>();
    object.AddComponent<Engine::Button>();
    auto& label = MakeText("Label", object.GetTransform(), {0.0f, 0.0f}, size);
    if (caption != nullptr)
    {
        *caption = &label;
    }
    return object;
}

// The popup's root fills the screen with a dim backdrop; its panel sits in the middle.
Engine::RectTransform& PopupPanel(Engine::GameObject& root, Engine::Vector2 size)
{
    Stretch(dynamic_cast<Engine::RectTransform&>(root.GetTransform()));
    root.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto& panel = MakeRect("Panel", root.GetTransform(), {0.0f, 0.0f}, size);
    panel.GetGameObject().AddComponent<Engine::Image>();
    return panel;
}

Ui::ConfirmPopup::ButtonWithLabel& MakeLabelledButton(const std::string& name, Engine::Transform& parent,
                                                      Engine::Vector2 position)
{
    Engine::Text* caption = nullptr;
    auto& object = MakeButton(name, parent, position, {220.0f, 90.0f}, &caption);
    auto& button = object.AddComponent<Ui::ConfirmPopup::ButtonWithLabel>();
    button.SetLabel(caption);
    return button;
}

void BuildConfirmPopup(Engine::GameObject& root)
{
    auto& panel = PopupPanel(root, {600.0f, 480.0f});
    auto& title = MakeText("Title", panel, {0.0f, 170.0f}, {560.0f, 70.0f});
    auto& description = MakeText("Description", panel, {0.0f, 30.0f}, {560.0f, 180.0f});
    auto& accept = MakeLabelledButton("AcceptButton", panel, {-140.0f, -160.0f});
    auto& reject = MakeLabelledButton("RejectButton", panel, {140.0f, -160.0f});
    root.AddComponent<Ui::ConfirmPopup::ConfirmPopup>().Setup(&title, &description, &accept, &reject);
}

void BuildNoCoinsPopup(Engine::GameObject& root)
{
    auto& panel = PopupPanel(root, {600.0f, 420.0f});
    MakeText("Title", panel, {0.0f, 150.0f}, {560.0f, 70.0f}, "Not enough coins");
    auto& reward = MakeText("Reward", panel, {0.0f, 20.0f}, {560.0f, 120.0f});
    Engine::Text* caption = nullptr;
    auto& video = MakeButton("VideoButton", panel, {0.0f, -140.0f}, {300.0f, 90.0f}, &caption);
    caption->SetText("Watch");
    root.AddComponent<Ui::NoCoinsPopup::NoCoinsPopup>().Setup(&reward, video.GetComponent<Engine::Button>(),
                                                              "+{0}<sprite name=soft>");
    auto& close = MakeButton("CloseButton", panel, {260.0f, 170.0f}, {64.0f, 64.0f});
    close.AddComponent<Hollin::Ui::ClosePopupButton>();
}

// A clear full-screen catcher on its own canvas, off until something blocks input.
void AddRaycastBlock(Engine::Scene& scene)
{
    auto canvasObject = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("RaycastBlock");
    canvasObject->MoveToScene(scene);
    canvasObject->AddComponent<Engine::Canvas>().SetSortingOrder(kBlockerSortingOrder);
    auto& block = Stretch(MakeRect("Block", canvasObject->GetTransform(), {}, {})).GetGameObject();
    block.AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    block.SetActive(false);
    canvasObject->AddComponent<Hollin::Utils::SimpleRaycastBlock>().SetBlock(&block);
}

void AddAbandonButton(Engine::Transform& canvas)
{
    Engine::Text* caption = nullptr;
    auto& object = MakeButton("AbandonGameButton", canvas, {-280.0f, 580.0f}, {96.0f, 96.0f}, &caption);
    caption->SetText("Exit");
    object.AddComponent<Ui::ConfirmPopup::AbandonGameButton>().SetConfirmPopup(ConfirmPopupTemplate());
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

void AddInLevelScreens(Engine::Scene& scene, Engine::DI::SceneContext& context, Engine::Transform& canvas)
{
    auto& popups = context.GetGameObject().AddComponent<Hollin::Ui::PopupManagerInstaller>();
    context.AddInstaller(popups);
    AddRaycastBlock(scene);
    AddAbandonButton(canvas);
}
} // namespace Content
