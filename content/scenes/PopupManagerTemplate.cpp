/*
 * Registers a template whose build function assembles the popup manager's object tree on a root
 * with a rect transform. The root carries the canvas and the manager, and its two full-size
 * children are the screen block and the parent for popups.
 */
#include "scenes/PopupManagerTemplate.h"

#include <memory>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupManagerInstaller.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Content
{
namespace
{
// Popups draw over the scene's interface and under the loading screens.
constexpr int kPopupsSortingOrder = 50;

// Anchors at opposite corners with a zero size delta make the rect match its parent and follow its
// size.
Engine::RectTransform& Stretched(const char* name, Engine::Transform& parent)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

void BuildPopupManager(Engine::GameObject& root)
{
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(kPopupsSortingOrder);
    auto& block = Stretched("ScreenBlock", root.GetTransform());
    // Clear, but it catches every tap while a popup loads.
    block.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Starts inactive, so it catches nothing until it is switched on.
    block.GetGameObject().SetActive(false);
    // Created after the block, so it is the later sibling and popups draw over the block.
    auto& popupsRoot = Stretched("Popups", root.GetTransform());
    root.AddComponent<Hollin::Ui::PopUpManager>().Setup(&canvas, &block.GetGameObject(), &popupsRoot);
}
} // namespace

void RegisterPopupManagerTemplate()
{
    // The static keeps one template alive for the whole run, and the loader below returns that
    // same instance each time.
    static const auto popupManager =
        std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            Hollin::Ui::PopupManagerInstaller::kTemplatePath, &BuildPopupManager));
    Engine::Resources::Register<Engine::ObjectTemplate>(Hollin::Ui::PopupManagerInstaller::kTemplatePath,
                                                        [] { return popupManager; });
}
} // namespace Content
