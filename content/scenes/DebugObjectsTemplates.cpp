/*
 * Registers a builder under the spawner's key; when run, it equips one root object with the frame
 * counter, its badge and the developer tools. The objects are made from the outside in, canvas,
 * badge, label, and the view on the root then receives pointers to them. Visibility has two
 * separate switches: the canvas object starts inactive until the view shows it, while the badge
 * object is what the visibility follower gets as its target.
 */
#include "scenes/DebugObjectsTemplates.h"

#include "Cheats/CheatsVisibilityFollower.h"
#include "DebugObject/DebugObjectsSpawner.h"
#include "Hollin/Utils/Fps/DebugFpsView.h"
#include "Hollin/Utils/Fps/FpsCounter.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "scenes/CheatsTemplates.h"

namespace Content
{
namespace
{
// The cast is unchecked and relies on CreateWith having made the object with a RectTransform.
// Size, anchors and position are left to the caller.
Engine::RectTransform& RectUnder(const char* name, Engine::Transform& parent)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    return static_cast<Engine::RectTransform&>(object.GetTransform());
}

void BuildFpsCounter(Engine::GameObject& root)
{
    root.AddComponent<Hollin::Utils::FpsCounter>();

    auto& canvasRect = RectUnder("Canvas", root.GetTransform());
    auto& canvas = canvasRect.GetGameObject().AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    // Above every screen of the game, the loading screens included.
    canvas.SetSortingOrder(1000);
    // The canvas is sorted over the whole game, so it must not take presses meant for the screens
    // below it.
    canvas.SetRaycastsEnabled(false);
    // Shown once the view starts measuring.
    canvasRect.GetGameObject().SetActive(false);

    auto& badgeRect = RectUnder("Badge", canvasRect);
    // Anchors and pivot all sit at the top left, so the position is the gap from that corner: the
    // badge covers 12 to 96 across and 12 to 64 down.
    badgeRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    badgeRect.SetPivot({0.0f, 1.0f});
    badgeRect.SetSizeDelta({84.0f, 52.0f});
    badgeRect.SetAnchoredPosition({12.0f, -12.0f});
    auto& badge = badgeRect.GetGameObject().AddComponent<Engine::Image>();

    auto& labelRect = RectUnder("Label", badgeRect);
    // The anchors stretch the label over the badge and a zero size delta adds nothing, so it
    // follows the badge's 84 x 52 if that changes.
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    auto& label = labelRect.GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(36.0f);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(Engine::Color(0.05f, 0.05f, 0.05f, 1.0f));

    auto& view = root.AddComponent<Hollin::Utils::DebugFpsView>();
    view.SetCanvas(&canvas);
    view.SetImage(&badge);
    view.SetLabel(&label);
    view.SetColors(Engine::Color(0.35f, 0.85f, 0.35f, 1.0f), Engine::Color(0.95f, 0.8f, 0.25f, 1.0f),
                   Engine::Color(0.9f, 0.3f, 0.25f, 1.0f));
    // The badge goes with the other developer tools when a tester hides them.
    root.AddComponent<Cheats::CheatsVisibilityFollower>().SetTarget(&badgeRect.GetGameObject());

    AddDeveloperTools(root);
}
} // namespace

void RegisterDebugObjectsTemplates(Engine::AssetCatalog& catalog)
{
    catalog.RegisterTemplate(DebugObject::DebugObjectsSpawner::kFpsCounterKey, &BuildFpsCounter);
}
} // namespace Content
