/*
 * Builds two loading-screen scenes from one function: a cover that fades, and a pair of doors that
 * slide shut. Registration hands the registry a builder for each; the builder makes a scene
 * context, then a canvas with the cover, the progress bar and its labels, and wires them into a
 * progress view and a screen view. Each screen starts in the pose of the first keys of its show
 * clip, and the hide clip runs the same curves backwards. The door and content curves find their
 * targets by child name, so a rename has to be made in both places.
 */
#include "scenes/LoadingScreenScenes.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Glyphic/AddressablesGlyLoader/SafeGLYText.h"
#include "Hollin/SceneLoading/LoadingProgressView.h"
#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
using Engine::Vector2;

// Equal anchors give a rect of the stated size, spread ones add it to the parent's: 0 to 1 with
// size 0 fills the parent. The static cast holds because the object is created with a
// RectTransform.
Engine::RectTransform& Rect(const char* name, Engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 size, Vector2 position)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The text and its wrapper share one object; callers get the wrapper, since that is what the
// progress view's parts take.
Glyphic::AddressablesGlyLoader::SafeGLYText& Label(const char* name, Engine::Transform& parent, Vector2 position,
                                                   float fontSize)
{
    auto& rect = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {800.0f, 80.0f}, position);
    auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto& safe = rect.GetGameObject().AddComponent<Glyphic::AddressablesGlyLoader::SafeGLYText>();
    safe.SetLabel(text);
    return safe;
}

// Each entry is a child path, a property and its start and end value, turned into a curve with one
// key at 0 and one at the full length, so all curves of a clip end together.
Engine::AnimationClipPtr Clip(const char* name, float length,
                              std::vector<std::tuple<const char*, Engine::AnimatedProperty, float, float>> curves)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    for (const auto& [path, property, from, to] : curves)
    {
        clip->AddCurve(path, property, Engine::AnimationCurve{{0.0f, from}, {length, to}});
    }
    clip->SetLength(length);
    return clip;
}

// How a screen comes and goes: a fade of the whole cover, or two doors that close over the screen while the
// progress fades in (and open again while it fades out).
enum class Cover
{
    Fade,
    Doors,
};

// A full-screen cover with a progress bar, its end marker and three labels, over its own scene context so that
// the progress view reaches the state machine.
void BuildLoadingScreen(Engine::Scene& scene, Cover cover, const char* showClip, const char* hideClip, float length,
                        Engine::Color background)
{
    auto& context = Engine::GameObject::Create("SceneContext", scene).AddComponent<Engine::DI::SceneContext>();
    context.SetRunMode(Engine::DI::ContextRunMode::AtLoad);

    auto detached = Engine::GameObject::CreateDetachedWith<Engine::RectTransform>("Loading Screen");
    detached->MoveToScene(scene);
    auto& rootObject = *detached;
    auto& root = rootObject.GetTransform();
    auto& canvas = rootObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
    // Above the in-level input blocker at 60 and the popups at 50.
    canvas.SetSortingOrder(100);

    constexpr float kHalfWidth = 540.0f;
    if (cover == Cover::Fade)
    {
        // Hidden until the show clip fades it in.
        rootObject.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
        auto& fill = Rect("Background", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        fill.GetGameObject().AddComponent<Engine::Image>().SetColor(background);
    }
    else
    {
        // Open (beyond the screen's edges) until the show clip closes them.
        const float open = kHalfWidth / 2.0f + kHalfWidth;
        // With a half width of 540 a closed door is centred at 270 and an open one at 270 + 540 =
        // 810, where it spans 540 to 1080 and so begins at the edge of a 1080 wide canvas. The
        // names are the paths the clips use below.
        for (const auto& [name, x] : {std::pair{"Door Left", -open}, std::pair{"Door Right", open}})
        {
            auto& door = Rect(name, root, {0.5f, 0.0f}, {0.5f, 1.0f}, {kHalfWidth, 0.0f}, {x, 0.0f});
            door.GetGameObject().AddComponent<Engine::Image>().SetColor(background);
        }
    }
    auto& content = Rect("Content", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // In the fade the root's group already hides everything, so this one stays at 1, or the
    // content would never appear; with the doors there is no group on the root, and the content is
    // hidden here until the show clip raises it.
    content.GetGameObject().AddComponent<Engine::CanvasGroup>().SetAlpha(cover == Cover::Fade ? 1.0f : 0.0f);

    auto& barRoot = Rect("Progress Root", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {700.0f, 48.0f}, {0.0f, -500.0f});
    barRoot.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    auto& fill = Rect("Bar", barRoot, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& bar = fill.GetGameObject().AddComponent<Engine::Image>();
    bar.SetType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.SetColor(Engine::Color(0.95f, 0.7f, 0.2f, 1.0f));
    // Anchored to the middle of the bar's left edge, so its x offset is measured along the bar:
    // 350 is the centre of the 700 wide bar.
    auto& marker = Rect("Fake End", barRoot, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 64.0f}, {0.0f, 0.0f});
    marker.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    Hollin::SceneLoading::LoadingProgressView::Parts parts;
    parts.ProgressBar = &bar;
    parts.ProgressTitle = &Label("Title", content, {0.0f, 200.0f}, 64.0f);
    parts.ProgressMessage = &Label("Message", content, {0.0f, -420.0f}, 36.0f);
    parts.ProgressValue = &Label("Percentage", content, {0.0f, -580.0f}, 40.0f);
    parts.FakeRoot = &barRoot;
    parts.FakeEnd = &marker;
    rootObject.AddComponent<Hollin::SceneLoading::LoadingProgressView>().SetParts(parts);

    using Engine::AnimatedProperty;
    Engine::AnimationClipPtr show;
    Engine::AnimationClipPtr hide;
    if (cover == Cover::Fade)
    {
        show = Clip(showClip, length, {{"", AnimatedProperty::Alpha, 0.0f, 1.0f}});
        hide = Clip(hideClip, length, {{"", AnimatedProperty::Alpha, 1.0f, 0.0f}});
    }
    else
    {
        // The doors slide in from beyond the screen's edges and meet in the middle.
        const float closed = kHalfWidth / 2.0f;
        // Has to equal the start position given to the doors above, 810, or they would jump when
        // the show clip begins.
        const float open = closed + kHalfWidth;
        show = Clip(showClip, length,
                    {{"Door Left", AnimatedProperty::PositionX, -open, -closed},
                     {"Door Right", AnimatedProperty::PositionX, open, closed},
                     {"Content", AnimatedProperty::Alpha, 0.0f, 1.0f}});
        hide = Clip(hideClip, length,
                    {{"Door Left", AnimatedProperty::PositionX, -closed, -open},
                     {"Door Right", AnimatedProperty::PositionX, closed, open},
                     {"Content", AnimatedProperty::Alpha, 1.0f, 0.0f}});
    }
    auto& animation = rootObject.AddComponent<Engine::Animation>();
    // Nothing plays by itself on load; the screen view is given this Animation and the same two
    // clips that are added to it.
    animation.SetPlayAutomatically(false);
    animation.AddClip(show);
    animation.AddClip(hide);
    rootObject.AddComponent<Hollin::SceneLoading::LoadingScreenView>().Setup(animation, show, hide);
}
} // namespace

void RegisterLoadingScreenScenes(Engine::SceneRegistry& scenes)
{
    scenes.Register("LoadingScreen Default",
                    [](Engine::Scene& scene) {
                        BuildLoadingScreen(scene, Cover::Fade, "Fade In", "Fade Out", 0.35f,
                                           Engine::Color(0.12f, 0.1f, 0.16f, 1.0f));
                    });
    scenes.Register("LoadingScreen Doors",
                    [](Engine::Scene& scene)
                    {
                        BuildLoadingScreen(scene, Cover::Doors, "Doors Close", "Doors Open", 0.6f,
                                           Engine::Color(0.2f, 0.13f, 0.08f, 1.0f));
                    });
}
} // namespace Content
