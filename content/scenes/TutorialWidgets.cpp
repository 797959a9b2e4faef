/*
 * Hangs the tutorial widgets on a level canvas by creating objects in code and wiring their
 * components through setters. AddTutorialWidgets builds the soft hint first and the tutorials-only
 * layer second, both as stretched children of the same canvas. The hint looks for the unit row
 * under that canvas, so the row has to be there before the call. MakeLockable is independent of
 * both and works on a single button object.
 */
#include "scenes/TutorialWidgets.h"

#include "scenes/ContentRects.h"

#include "Core/ActionStage/FightView.h"
#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Utils/UI/LockableButtonView.h"
#include "Progress/ILocalWallet.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialSkipper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "Tutorials/SoftTutorial/FirstEnterSoftTutorial.h"
#include "Tutorials/Widgets/SkipTutorialButton.h"
#include "Tutorials/Widgets/TutorialsOnlyRoot.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyRoot.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiMaterial.h"
#include "scenes/TutorialUiScene.h"

namespace Content
{
namespace
{
// Above the tutorial overlay (60), whose cover would otherwise catch the skip, beneath the loading screens (100).
constexpr int kTutorialWidgetsSortingOrder = 70;
// The soft hint taps above the level's screens but beneath its popups (50), which it fades for.
constexpr int kSoftHintSortingOrder = 40;

// The anchors sit on the parent's opposite corners, so the zero size means "nothing added to the
// parent's size" and the rect covers the parent at whatever resolution.
Engine::RectTransform& Stretched(const char* name, Engine::Transform& parent)
{
    auto& rect = MakeRect(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    return rect;
}

void AddTutorialsOnly(Engine::Transform& canvas)
{
    auto& layer = Stretched("TutorialsOnly", canvas);
    auto& ownCanvas = layer.GetGameObject().AddComponent<Engine::Canvas>();
    // The override belongs with the order set next: this canvas is nested in another one and has
    // to sort by its own number, not by its parent's.
    ownCanvas.SetOverrideSorting(true);
    ownCanvas.SetSortingOrder(kTutorialWidgetsSortingOrder);
    layer.GetGameObject().AddComponent<Tutorials::Widgets::TutorialsOnlyRoot>();

    auto& caption = MakeRect("TutorialCaption", layer, {-330.0f, 760.0f}, {360.0f, 70.0f});
    caption.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0.1f, 0.1f, 0.2f, 0.75f));
    auto& text = MakeRect("Label", caption, {0.0f, 0.0f}, {340.0f, 60.0f}).GetGameObject().AddComponent<Engine::Text>();
    text.SetText("Training");
    text.SetFontSize(40.0f);

    auto& skip = MakeRect("SkipTutorialButton", layer, {380.0f, 760.0f}, {220.0f, 80.0f}).GetGameObject();
    skip.AddComponent<Engine::Image>().SetColor(Engine::Color(0.85f, 0.85f, 0.9f, 1.0f));
    auto& button = skip.AddComponent<Engine::Button>();
    auto& label =
        MakeRect("Label", dynamic_cast<Engine::RectTransform&>(skip.GetTransform()), {0.0f, 0.0f}, {200.0f, 70.0f});
    auto& skipText = label.GetGameObject().AddComponent<Engine::Text>();
    skipText.SetText("Skip");
    skipText.SetFontSize(40.0f);
    // The lambda captures by reference, so it has to run within this call and must not be kept for
    // later.
    skip.AddComponentWith<Tutorials::Widgets::SkipTutorialButton>([&](Tutorials::Widgets::SkipTutorialButton& component)
                                                                  { component.SetButton(button); });
}

void AddSoftHint(Engine::Transform& canvas)
{
    auto* rows = canvas.GetGameObject().GetComponentInChildren<Ui::InGame::CharacterBuyRoot>(true);
    // A canvas without a unit row gets no hint objects at all; the tutorials-only layer is still
    // added afterwards.
    if (rows == nullptr)
    {
        return;
    }
    auto& root = Stretched("FirstEnterSoftTutorial", canvas);
    auto& fingerLayer = Stretched("FingerLayer", root);
    auto& finger = BuildTutorialFinger(fingerLayer, kSoftHintSortingOrder);
    root.GetGameObject().AddComponent<Tutorials::SoftTutorial::FirstEnterSoftTutorial>().Setup(finger, *rows,
                                                                                               fingerLayer);
}
} // namespace

void MakeLockable(Engine::GameObject& button)
{
    // A new material is created on each call and moved into the view, so locked buttons do not
    // share one, and grey must not be used after the move.
    auto grey = Engine::UiMaterial::Create("Grayscale");
    grey->SetGrayscale(true);
    button.AddComponent<Hollin::Utils::LockableButtonView>().SetGrayScale(std::move(grey));
}

void AddTutorialWidgets(Engine::Transform& canvas)
{
    AddSoftHint(canvas);
    AddTutorialsOnly(canvas);
}
} // namespace Content
