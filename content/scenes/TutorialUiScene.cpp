/*
 * Builds the tutorial overlay scene: a canvas with a raycast block and a root that holds the tools
 * for dimming, holes, pointing and messages. Each tool has its own build function that makes its
 * objects, wires its components and leaves it inactive. The scene function then passes the
 * finished tools to one overlay component and moves the whole tree into the scene. The finger
 * builder is also usable from outside, with a parent and sorting order of the caller's choice.
 */
#include "scenes/TutorialUiScene.h"

#include <memory>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/ClickableAreaHelper.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "CustomTools/TutorialUI/HoledCover.h"
#include "CustomTools/TutorialUI/LinePointer.h"
#include "CustomTools/TutorialUI/MatOffset.h"
#include "CustomTools/TutorialUI/MessagePopup.h"
#include "CustomTools/TutorialUI/MessagePopupVariant.h"
#include "CustomTools/TutorialUI/ObjectCopier.h"
#include "CustomTools/TutorialUI/PopupViewRectComponent.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "CustomTools/TutorialUI/VisibilityLimiter.h"
#include "CustomTools/TutorialUI/VisibilityLimiterNoRaycast.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "Hollin/Utils/LinePath/LinePath.h"
#include "Hollin/Utils/LinePath/LinePointsRoot.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/SceneContext.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiLineRenderer.h"

namespace Content
{
namespace
{
using CustomTools::TutorialUI::ClickableArea;
using Engine::Color;
using Engine::Vector2;

// Above the popups (50), beneath the loading screens (100), which must hide the overlay when they cover the view.
constexpr int kOverlaySortingOrder = 60;
constexpr float kFingerMoveSpeed = 1200.0f;
constexpr float kLineTileLength = 40.0f;
// Resource key of the hand picture; the finger is still built when it fails to load.
constexpr const char* kFingerSprite = "cursors/finger_tutorial_01";

// Fills the parent: the anchors span it from corner to corner and the zero size delta adds
// nothing. A caller may set a size delta afterwards to make the rect larger than its parent by
// that amount.
Engine::RectTransform& Stretched(const char* name, Engine::Transform& parent)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Sets only the size and leaves the anchors, pivot and position at the rect's defaults, so callers
// that need another place set the position themselves.
Engine::RectTransform& Centred(const char* name, Engine::Transform& parent, Vector2 size)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    return rect;
}

// A hole: a see-through rectangle with a thin frame around it that a show may hide.
ClickableArea& BuildHole(Engine::Transform& parent, bool catchesPointer)
{
    auto& rect = Centred("Hole", parent, {200.0f, 200.0f});
    auto& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The image is fully clear, so this flag is what decides whether the hole takes pointer
    // events.
    image.SetRaycastTarget(catchesPointer);
    auto& frame = Stretched("Frame", rect);
    // On a stretched rect the size delta is added to the parent's size: a 200 by 200 hole gets a
    // 212 by 212 frame, 6 units beyond each side, and the frame follows when the hole is resized.
    frame.SetSizeDelta({12.0f, 12.0f});
    auto& frameImage = frame.GetGameObject().AddComponent<Engine::Image>();
    frameImage.SetColor(Color(1.0f, 0.85f, 0.3f, 0.35f));
    frameImage.SetRaycastTarget(false);
    frame.GetTransform().SetAsFirstSibling();
    auto& area = rect.GetGameObject().AddComponent<ClickableArea>();
    area.SetImage(&image);
    // Registering the frame as an additional view of the area is what ties it to the hole, apart
    // from the hole's own image.
    area.AddAdditionalView(frame.GetGameObject());
    rect.GetGameObject().SetActive(false);
    return area;
}

// Both limiters share this layout, a cover with a separate parent for holes after it, so the holes
// draw above the cover. The type chooses the limiter's behaviour, and catchesPointer must suit
// that type because it is applied to the cover and to every hole made here.
template <class TLimiter> TLimiter& BuildLimiter(const char* name, Engine::Transform& root, bool catchesPointer)
{
    auto& rect = Stretched(name, root);
    auto& limiter = rect.GetGameObject().AddComponent<TLimiter>();
    auto& coverRect = Stretched("Cover", rect);
    auto& cover = coverRect.GetGameObject().AddComponent<CustomTools::TutorialUI::HoledCover>();
    cover.SetRaycastTarget(catchesPointer);
    limiter.SetBackground(cover);
    // The starting colour comes from the limiter itself, so the cover and the limiter's default
    // agree without a second constant.
    cover.SetColor(limiter.DefaultColor());
    auto& holes = Stretched("Holes", rect);
    // The builder makes further holes like the first one. It captures the flag by value because
    // the limiter keeps the function after this call has returned.
    limiter.Areas().SetBuilder([catchesPointer](Engine::Transform& parent) -> ClickableArea&
                               { return BuildHole(parent, catchesPointer); });
    // One hole is made in advance, so the pool is not empty at the start.
    limiter.Areas().Add(BuildHole(holes, catchesPointer));
    rect.GetGameObject().SetActive(false);
    return limiter;
}

// Both axes get the same keys, so the picture scales evenly. The curves address a child called
// "Picture", so the clip has to be played from that child's parent; renaming the child would
// detach the curves.
Engine::AnimationClipPtr ScaleClip(const char* name, float from, float to, float length)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddCurve("Picture", Engine::AnimatedProperty::ScaleX, Engine::AnimationCurve{{0.0f, from}, {length, to}});
    clip->AddCurve("Picture", Engine::AnimatedProperty::ScaleY, Engine::AnimationCurve{{0.0f, from}, {length, to}});
    clip->SetLength(length);
    return clip;
}

} // namespace

// Three nested rects split the work: the outer one is positioned and scaled by the finger
// component, "Hand" carries the animation player, and "Picture" is what the clips move. This keeps
// the clips from overwriting the finger's own position and scale.
CustomTools::TutorialUI::Finger& BuildTutorialFinger(Engine::Transform& root, int sortingOrder)
{
    auto& rect = Centred("Finger", root, {110.0f, 150.0f});
    auto& object = rect.GetGameObject();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    // Without the override a nested canvas takes its order from its parent, and the sorting order
    // set next would have no effect.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    // The finger is drawn over the things the player has to tap, so it must let pointer events
    // through.
    group.SetBlocksRaycasts(false);
    auto& hand = Stretched("Hand", rect);
    auto& picture = Stretched("Picture", hand);
    auto& image = picture.GetGameObject().AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    if (auto sprite = Engine::Resources::Load<Engine::Sprite>(kFingerSprite))
    {
        // The fingertip is the point the finger is put at.
        picture.SetPivot(sprite->Pivot);
        // The pointer is moved away here, so the pivot has to be read from the sprite before this
        // line.
        image.SetSprite(std::move(sprite));
    }
    else
    {
        // With no sprite the picture is a plain tinted rectangle, and the fingertip is taken to be
        // on its top edge, 30 percent from the left.
        picture.SetPivot({0.3f, 1.0f});
        image.SetColor(Color(1.0f, 0.92f, 0.8f, 1.0f));
    }

    auto& animation = hand.GetGameObject().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    // Press ends at the scale where unpress begins, 0.85, so one can follow the other without a
    // jump.
    auto press = ScaleClip("FingerPress", 1.0f, 0.85f, 0.15f);
    auto unpress = ScaleClip("FingerUnpress", 0.85f, 1.0f, 0.15f);
    auto click = std::make_shared<Engine::AnimationClip>("FingerClick");
    // One tap takes 0.3 s, down to 0.85 and back; the flat stretch up to 0.8 s is a pause before
    // the next tap of the loop.
    click->AddCurve("Picture", Engine::AnimatedProperty::ScaleX,
                    Engine::AnimationCurve{{0.0f, 1.0f}, {0.15f, 0.85f}, {0.3f, 1.0f}, {0.8f, 1.0f}});
    click->AddCurve("Picture", Engine::AnimatedProperty::ScaleY,
                    Engine::AnimationCurve{{0.0f, 1.0f}, {0.15f, 0.85f}, {0.3f, 1.0f}, {0.8f, 1.0f}});
    click->SetWrapMode(Engine::AnimationWrapMode::Loop);
    auto pointOut = std::make_shared<Engine::AnimationClip>("FingerPointOut");
    // Moves the picture 24 units up and back over 0.8 s. The first and last keys are equal, so the
    // loop has no visible seam.
    pointOut->AddCurve("Picture", Engine::AnimatedProperty::PositionY,
                       Engine::AnimationCurve{{0.0f, 0.0f}, {0.4f, 24.0f}, {0.8f, 0.0f}});
    pointOut->SetWrapMode(Engine::AnimationWrapMode::Loop);
    // The player needs every clip that the finger is given below, so a new clip must be added in
    // both places.
    for (const Engine::AnimationClipPtr& clip :
         std::initializer_list<Engine::AnimationClipPtr>{press, unpress, click, pointOut})
    {
        animation.AddClip(clip);
    }

    auto& finger = object.AddComponent<CustomTools::TutorialUI::Finger>();
    finger.SetFingerRect(rect);
    finger.SetAnimation(animation);
    finger.SetMoveSpeed(kFingerMoveSpeed);
    finger.SetCanvas(&canvas);
    finger.SetTransparencyGroup(group);
    finger.SetClips(press, unpress, click, pointOut);
    finger.SetScale(1.5f);
    // A clone is built by running this same function under another parent, so it gets its own
    // objects and clips. The sorting order is captured by value because the finger keeps the
    // builder.
    finger.SetCloneBuilder([sortingOrder](Engine::Transform& parent) -> CustomTools::TutorialUI::Finger&
                           { return BuildTutorialFinger(parent, sortingOrder); });
    // Switched off only after all the wiring is done; whoever shows the finger has to activate it.
    object.SetActive(false);
    return finger;
}

namespace
{
// The toolkit's other tools, which no tutorial shows: the object copier, the line pointer and the message popup.
CustomTools::TutorialUI::ObjectCopier& BuildObjectCopier(Engine::RectTransform& root)
{
    auto& rect = Stretched("ObjectCopier", root);
    auto& copier = rect.GetGameObject().AddComponent<CustomTools::TutorialUI::ObjectCopier>();
    // The copier works with the shared root passed in, not with its own rect.
    copier.SetRoot(root);
    rect.GetGameObject().SetActive(false);
    return copier;
}

// The components are added in order of need: the path takes the line renderer, the offset takes
// the line and the path, and the pointer takes the three handles with the path and the offset.
CustomTools::TutorialUI::LinePointer& BuildLinePointer(Engine::Transform& root)
{
    auto& rect = Stretched("LinePointer", root);
    auto& object = rect.GetGameObject();
    // The three handles are children of this rect in the order start, middle, end, beneath the
    // object that carries the points root component.
    auto& handles = Stretched("Handles", rect);
    handles.GetGameObject().AddComponent<Hollin::Utils::LinePointsRoot>();
    auto& start = Centred("Start", handles, {10.0f, 10.0f});
    auto& middle = Centred("Middle", handles, {10.0f, 10.0f});
    auto& end = Centred("End", handles, {10.0f, 10.0f});
    auto& line = object.AddComponent<Engine::UiLineRenderer>();
    line.SetThickness(12.0f);
    line.SetColor(Color(1.0f, 0.85f, 0.3f, 0.9f));
    line.SetRaycastTarget(false);
    auto& path = object.AddComponent<Hollin::Utils::LinePath>();
    path.SetLineRenderer(&line);
    path.SetRoot(&rect);
    auto& offset = object.AddComponent<CustomTools::TutorialUI::MatOffset>();
    offset.Setup(line, path, {-1.0f, 0.0f}, 1.5f, kLineTileLength);
    auto& pointer = object.AddComponent<CustomTools::TutorialUI::LinePointer>();
    pointer.Setup(start, middle, end, path, offset);
    object.SetActive(false);
    return pointer;
}

// Siblings are created from back to front: the dimmed background, the panel, the button and the
// continue label. Reordering them changes what covers what.
CustomTools::TutorialUI::MessagePopup& BuildMessagePopup(Engine::Transform& root)
{
    using CustomTools::TutorialUI::PopupViewData;
    using CustomTools::TutorialUI::RectViewData;
    auto& rect = Stretched("MessagePopup", root);
    auto& object = rect.GetGameObject();
    auto& background = Stretched("Background", rect);
    background.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));

    auto& variantRect = Stretched("Variant", rect);
    auto& panel = Centred("Panel", variantRect, {900.0f, 300.0f});
    panel.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.95f, 0.93f, 0.88f, 1.0f));
    auto& panelView = panel.GetGameObject().AddComponent<CustomTools::TutorialUI::PopupViewRectComponent>();
    auto& label = Centred("Message", panel, {840.0f, 240.0f}).GetGameObject().AddComponent<Engine::Text>();
    label.SetColor(Color(0.1f, 0.1f, 0.15f, 1.0f));
    // One layout per popup position the step texts use: the panel low, high or in the middle of the screen.
    auto layout = [](const char* id, float y)
    {
        // Layouts differ only in height, and the size stays that of the panel. For example, "Top"
        // puts the centre at 600, so the 300 high panel spans 450 to 750 above the middle.
        RectViewData data;
        data.AnchoredPosition = {0.0f, y};
        data.SizeDelta = {900.0f, 300.0f};
        // The key "Panel" is the name of the panel object, which carries the rect view component
        // passed to the variant.
        return PopupViewData(id, {{"Panel", data}});
    };
    auto& variant = variantRect.GetGameObject().AddComponent<CustomTools::TutorialUI::MessagePopupVariant>();
    variant.Setup(
        panel, label,
        {layout("Bot", -600.0f), layout("Top", 600.0f), layout("Center", 0.0f), layout("BetweenBagAndStats", 250.0f)},
        {&panelView});

    // The size is that of the 1080x1920 reference screen, and the clear image gives the button a
    // surface to receive taps without hiding the message.
    auto& ok = Centred("ButtonOk", rect, {1080.0f, 1920.0f});
    ok.GetGameObject().AddComponent<Engine::Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& button = ok.GetGameObject().AddComponent<Engine::Button>();
    auto& continueLabel = Centred("LabelContinue", rect, {600.0f, 60.0f});
    continueLabel.SetAnchoredPosition(CustomTools::TutorialUI::MessagePopup::kDefaultLabelPosition);
    continueLabel.GetGameObject().AddComponent<Engine::Text>().SetText("Tap to continue");
    auto& popup = object.AddComponent<CustomTools::TutorialUI::MessagePopup>();
    popup.Setup({&variant}, background.GetGameObject(), button, continueLabel);
    object.SetActive(false);
    return popup;
}
} // namespace

// The overlay is assembled outside the scene and moved in at the end, so the scene receives it
// with its tools already connected.
void BuildTutorialUiScene(Engine::Scene& scene)
{
    auto& context = Engine::GameObject::Create("SceneContext", scene).AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::AtLoad);

    auto detached = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("TutorialUI");
    auto& rootObject = *detached;
    auto& canvasRect = rootObject.GetTransform();
    auto& canvas = rootObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kOverlaySortingOrder);

    // First child of the canvas, so it lies behind the tools under "Root". It is clear and
    // inactive until something switches it on.
    auto& blockRect = Stretched("Raycast Block", canvasRect);
    auto& block = blockRect.GetGameObject().AddComponent<Engine::Image>();
    block.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    blockRect.GetGameObject().SetActive(false);

    auto& root = Stretched("Root", canvasRect);
    // The false flag makes the cover and its holes ignore the pointer, so this limiter only dims;
    // the one after it also catches taps.
    auto& limiterNoRaycast =
        BuildLimiter<CustomTools::TutorialUI::VisibilityLimiterNoRaycast>("VisibilityLimiterNoRaycast", root, false);
    auto& limiter = BuildLimiter<CustomTools::TutorialUI::VisibilityLimiter>("VisibilityLimiter", root, true);

    auto& helperRect = Stretched("ClickableArea", root);
    auto& helper = helperRect.GetGameObject().AddComponent<CustomTools::TutorialUI::ClickableAreaHelper>();
    // This tool has holes but no cover, so it marks clickable places without dimming the rest. Its
    // holes sit directly under the helper's rect and take the pointer.
    helper.Areas().SetBuilder([](Engine::Transform& parent) -> ClickableArea& { return BuildHole(parent, true); });
    helper.Areas().Add(BuildHole(helperRect, true));
    helperRect.GetGameObject().SetActive(false);

    auto& copier = BuildObjectCopier(static_cast<Engine::RectTransform&>(root));
    auto& linePointer = BuildLinePointer(root);
    auto& messagePopup = BuildMessagePopup(root);
    // One above the overlay gives 61: the finger draws over the other tools and still stays under
    // the loading screens at 100.
    auto& finger = BuildTutorialFinger(root, kOverlaySortingOrder + 1);

    // Added last because it takes references to the canvas, the block, the root and every tool
    // built above.
    auto& overlay = rootObject.AddComponent<CustomTools::TutorialUI::TutorialUI>();
    overlay.SetRootCanvas(canvas);
    overlay.SetRaycastBlock(block);
    overlay.SetRoot(static_cast<Engine::RectTransform&>(root));
    overlay.SetTools(limiter, limiterNoRaycast, helper, finger);
    overlay.SetExtras(copier, messagePopup, linePointer);
    detached->MoveToScene(scene);
}

void RegisterTutorialUiScene(Engine::SceneRegistry& scenes)
{
    // The registry is given the build function, not a built scene, so nothing is created by
    // registering.
    scenes.Register(Hollin::SceneLoading::SceneNames::TutorialUi, &BuildTutorialUiScene);
}
} // namespace Content
