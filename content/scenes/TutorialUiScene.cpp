#include "scenes/TutorialUiScene.h"

#include <memory>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/ClickableAreaHelper.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "CustomTools/TutorialUI/HoledCover.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "CustomTools/TutorialUI/VisibilityLimiter.h"
#include "CustomTools/TutorialUI/VisibilityLimiterNoRaycast.h"
#include "Hollin/SceneLoading/SceneNames.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/SceneContext.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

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
constexpr const char* kFingerSprite = "cursors/finger_tutorial_01";

Engine::RectTransform& Stretched(const char* name, Engine::Transform& parent)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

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
    image.SetRaycastTarget(catchesPointer);
    auto& frame = Stretched("Frame", rect);
    frame.SetSizeDelta({12.0f, 12.0f});
    auto& frameImage = frame.GetGameObject().AddComponent<Engine::Image>();
    frameImage.SetColor(Color(1.0f, 0.85f, 0.3f, 0.35f));
    frameImage.SetRaycastTarget(false);
    frame.GetTransform().SetAsFirstSibling();
    auto& area = rect.GetGameObject().AddComponent<ClickableArea>();
    area.SetImage(&image);
    area.AddAdditionalView(frame.GetGameObject());
    rect.GetGameObject().SetActive(false);
    return area;
}

template <class TLimiter> TLimiter& BuildLimiter(const char* name, Engine::Transform& root, bool catchesPointer)
{
    auto& rect = Stretched(name, root);
    auto& limiter = rect.GetGameObject().AddComponent<TLimiter>();
    auto& coverRect = Stretched("Cover", rect);
    auto& cover = coverRect.GetGameObject().AddComponent<CustomTools::TutorialUI::HoledCover>();
    cover.SetRaycastTarget(catchesPointer);
    limiter.SetBackground(cover);
    cover.SetColor(limiter.DefaultColor());
    auto& holes = Stretched("Holes", rect);
    limiter.Areas().SetBuilder([catchesPointer](Engine::Transform& parent) -> ClickableArea&
                               { return BuildHole(parent, catchesPointer); });
    limiter.Areas().Add(BuildHole(holes, catchesPointer));
    rect.GetGameObject().SetActive(false);
    return limiter;
}

Engine::AnimationClipPtr ScaleClip(const char* name, float from, float to, float length)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    clip->AddCurve("Picture", Engine::AnimatedProperty::ScaleX, Engine::AnimationCurve{{0.0f, from}, {length, to}});
    clip->AddCurve("Picture", Engine::AnimatedProperty::ScaleY, Engine::AnimationCurve{{0.0f, from}, {length, to}});
    clip->SetLength(length);
    return clip;
}

} // namespace

CustomTools::TutorialUI::Finger& BuildTutorialFinger(Engine::Transform& root, int sortingOrder)
{
    auto& rect = Centred("Finger", root, {110.0f, 150.0f});
    auto& object = rect.GetGameObject();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& hand = Stretched("Hand", rect);
    auto& picture = Stretched("Picture", hand);
    auto& image = picture.GetGameObject().AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    if (auto sprite = Engine::Resources::Load<Engine::Sprite>(kFingerSprite))
    {
        // The fingertip is the point the finger is put at.
        picture.SetPivot(sprite->Pivot);
        image.SetSprite(std::move(sprite));
    }
    else
    {
        picture.SetPivot({0.3f, 1.0f});
        image.SetColor(Color(1.0f, 0.92f, 0.8f, 1.0f));
    }

    auto& animation = hand.GetGameObject().AddComponent<Engine::Animation>();
    animation.SetPlayAutomatically(false);
    auto press = ScaleClip("FingerPress", 1.0f, 0.85f, 0.15f);
    auto unpress = ScaleClip("FingerUnpress", 0.85f, 1.0f, 0.15f);
    auto click = std::make_shared<Engine::AnimationClip>("FingerClick");
    click->AddCurve("Picture", Engine::AnimatedProperty::ScaleX,
                    Engine::AnimationCurve{{0.0f, 1.0f}, {0.15f, 0.85f}, {0.3f, 1.0f}, {0.8f, 1.0f}});
    click->AddCurve("Picture", Engine::AnimatedProperty::ScaleY,
                    Engine::AnimationCurve{{0.0f, 1.0f}, {0.15f, 0.85f}, {0.3f, 1.0f}, {0.8f, 1.0f}});
    click->SetWrapMode(Engine::AnimationWrapMode::Loop);
    auto pointOut = std::make_shared<Engine::AnimationClip>("FingerPointOut");
    pointOut->AddCurve("Picture", Engine::AnimatedProperty::PositionY,
                       Engine::AnimationCurve{{0.0f, 0.0f}, {0.4f, 24.0f}, {0.8f, 0.0f}});
    pointOut->SetWrapMode(Engine::AnimationWrapMode::Loop);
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
    object.SetActive(false);
    return finger;
}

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

    auto& blockRect = Stretched("Raycast Block", canvasRect);
    auto& block = blockRect.GetGameObject().AddComponent<Engine::Image>();
    block.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    blockRect.GetGameObject().SetActive(false);

    auto& root = Stretched("Root", canvasRect);
    auto& limiterNoRaycast =
        BuildLimiter<CustomTools::TutorialUI::VisibilityLimiterNoRaycast>("VisibilityLimiterNoRaycast", root, false);
    auto& limiter = BuildLimiter<CustomTools::TutorialUI::VisibilityLimiter>("VisibilityLimiter", root, true);

    auto& helperRect = Stretched("ClickableArea", root);
    auto& helper = helperRect.GetGameObject().AddComponent<CustomTools::TutorialUI::ClickableAreaHelper>();
    helper.Areas().SetBuilder([](Engine::Transform& parent) -> ClickableArea& { return BuildHole(parent, true); });
    helper.Areas().Add(BuildHole(helperRect, true));
    helperRect.GetGameObject().SetActive(false);

    auto& finger = BuildTutorialFinger(root, kOverlaySortingOrder + 1);

    auto& overlay = rootObject.AddComponent<CustomTools::TutorialUI::TutorialUI>();
    overlay.SetRootCanvas(canvas);
    overlay.SetRaycastBlock(block);
    overlay.SetRoot(static_cast<Engine::RectTransform&>(root));
    overlay.SetTools(limiter, limiterNoRaycast, helper, finger);
    detached->MoveToScene(scene);
}

void RegisterTutorialUiScene(Engine::SceneRegistry& scenes)
{
    scenes.Register(Hollin::SceneLoading::SceneNames::TutorialUi, &BuildTutorialUiScene);
}
} // namespace Content
