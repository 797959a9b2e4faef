#include "scenes/LoadingScreenScenes.h"

#include "Glyphic/AddressablesGlyLoader/SafeGLYText.h"
#include "Hollin/SceneLoading/LoadingProgressView.h"
#include "Hollin/SceneLoading/LoadingScreenView.h"
#include "engine/Core/GameObject.h"
#include "engine/DI/SceneContext.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace Content
{
namespace
{
using Engine::Vector2;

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

// A full-screen cover with a progress bar, its end marker and three labels, over its own scene context so that
// the progress view reaches the state machine.
void BuildLoadingScreen(Engine::Scene& scene, const char* showClip, const char* hideClip, float length,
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
    canvas.SetSortingOrder(100);
    auto& view = rootObject.AddComponent<Hollin::SceneLoading::LoadingScreenView>();
    view.SetClips({showClip, length}, {hideClip, length});

    auto& cover = Rect("Background", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    cover.GetGameObject().AddComponent<Engine::Image>().SetColor(background);

    auto& barRoot = Rect("Progress Root", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {700.0f, 48.0f}, {0.0f, -500.0f});
    barRoot.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    auto& fill = Rect("Bar", barRoot, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& bar = fill.GetGameObject().AddComponent<Engine::Image>();
    bar.SetType(Engine::ImageType::Filled);
    bar.SetFillMethod(Engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.SetColor(Engine::Color(0.95f, 0.7f, 0.2f, 1.0f));
    auto& marker = Rect("Fake End", barRoot, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 64.0f}, {0.0f, 0.0f});
    marker.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    Hollin::SceneLoading::LoadingProgressView::Parts parts;
    parts.ProgressBar = &bar;
    parts.ProgressTitle = &Label("Title", root, {0.0f, 200.0f}, 64.0f);
    parts.ProgressMessage = &Label("Message", root, {0.0f, -420.0f}, 36.0f);
    parts.ProgressValue = &Label("Percentage", root, {0.0f, -580.0f}, 40.0f);
    parts.FakeRoot = &barRoot;
    parts.FakeEnd = &marker;
    rootObject.AddComponent<Hollin::SceneLoading::LoadingProgressView>().SetParts(parts);
}
} // namespace

void RegisterLoadingScreenScenes(Engine::SceneRegistry& scenes)
{
    scenes.Register(
        "LoadingScreen Default", [](Engine::Scene& scene)
        { BuildLoadingScreen(scene, "Fade In", "Fade Out", 0.35f, Engine::Color(0.12f, 0.1f, 0.16f, 1.0f)); });
    scenes.Register(
        "LoadingScreen Doors", [](Engine::Scene& scene)
        { BuildLoadingScreen(scene, "Doors Close", "Doors Open", 0.6f, Engine::Color(0.2f, 0.13f, 0.08f, 1.0f)); });
}
} // namespace Content
