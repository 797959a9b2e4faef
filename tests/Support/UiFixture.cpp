/*
 * Builds the scene that UI tests start from: a canvas, an event system and a pointer driver on top
 * of the base fixture's runtime. The helpers then create rects and images beneath that canvas.
 */
#include "Support/UiFixture.h"

#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Testing
{
void UiFixture::SetUp()
{
    // The base set-up has to come first, because it creates the runtime that Driver is bound to
    // below.
    RuntimeFixture::SetUp();
    auto& canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    RootCanvas = &canvasObject.AddComponent<Engine::Canvas>();
    CanvasRect = dynamic_cast<Engine::RectTransform*>(&canvasObject.GetTransform());
    Events = &Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Driver = std::make_unique<UiDriver>(*Runtime);
}

Engine::RectTransform& UiFixture::MakeRect(const std::string& name, Engine::Transform* parent,
                                           Engine::Vector2 anchoredPosition, Engine::Vector2 size)
{
    // A null parent falls back to CanvasRect, so the helper is usable only after SetUp.
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : CanvasRect);
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

Engine::Image& UiFixture::MakeImage(const std::string& name, Engine::Transform* parent,
                                    Engine::Vector2 anchoredPosition, Engine::Vector2 size)
{
    return MakeRect(name, parent, anchoredPosition, size).GetGameObject().AddComponent<Engine::Image>();
}
} // namespace Testing
