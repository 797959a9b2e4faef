/*
 * Creates a rect that fills the canvas and hands it to a safe area component on the canvas object.
 */
#include "scenes/SafeAreaRoot.h"

#include "Hollin/Utils/UI/UISafeArea.h"
#include "engine/Core/GameObject.h"

namespace Content
{
Engine::RectTransform& MakeSafeAreaRoot(Engine::Transform& canvas)
{
    auto& object = Engine::GameObject::CreateWith<Engine::RectTransform>("SafeArea", &canvas);
    auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    Engine::Ref<Engine::RectTransform> safe(&rect);
    canvas.GetGameObject().AddComponentWith<Hollin::Utils::UISafeArea>(
        [&](Hollin::Utils::UISafeArea& area)
        {
            // The same rect is given for both edges, so a single root is bound by the top and the
            // bottom inset.
            area.SetTopAnchor({safe});
            area.SetBottomAnchor({safe});
        });
    return rect;
}
} // namespace Content
