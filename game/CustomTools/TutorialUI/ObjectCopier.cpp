/*
 * Puts copies of game objects on the overlay where a camera sees the originals. ShowObjectCopy
 * activates the copier, instantiates the template beneath it, adjusts canvases and position, and
 * can start a routine that keeps the copy on its source. The copies are tracked in _objects, and
 * Hide destroys them indirectly, by deactivating the copier so that OnDisable runs.
 */
#include "CustomTools/TutorialUI/ObjectCopier.h"

#include "Hollin/Utils/Camera/CameraUtility.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Routines/Wait.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

namespace CustomTools::TutorialUI
{
Engine::GameObject& ObjectCopier::ShowObjectCopy(const Engine::GameObject& source,
                                                 const Engine::ObjectTemplate& objectTemplate,
                                                 const Engine::Camera& camera, bool follow, bool halfAnchors,
                                                 Engine::DI::Container* container)
{
    GetGameObject().SetActive(true);
    Engine::TemplateOptions options;
    options.Parent = &GetGameObject().GetTransform();
    auto& copy = objectTemplate.Instantiate(options, container);
    // Null for a copy without a RectTransform, which then skips the anchor and placement steps.
    auto* rect = dynamic_cast<Engine::RectTransform*>(&copy.GetTransform());
    if (halfAnchors && rect != nullptr)
    {
        // Equal minimum and maximum anchors pin the copy to its parent's centre instead of
        // stretching it with the parent.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
    }
    // Drawn inside the overlay's canvas, not in one of its own.
    if (auto* canvas = copy.GetComponent<Engine::Canvas>())
    {
        // Destroyed at once so that it is gone before the canvas search below.
        Engine::Object::DestroyImmediate(canvas);
    }
    _objects.emplace_back(&copy);
    if (rect != nullptr && _root.Get() != nullptr)
    {
        rect->SetAnchoredPosition(
            Hollin::Utils::CameraUtility::WorldToAnchored(camera, source.GetTransform().Position(), *_root));
    }
    for (auto* canvas : copy.GetComponentsInChildren<Engine::Canvas>(true))
    {
        if (canvas->OverrideSorting())
        {
            // Keeps the order of the copy's canvases among themselves: 5 and 7 become 105 and 107.
            canvas->SetSortingOrder(canvas->SortingOrder() + kSortingRaise);
        }
    }
    if (follow)
    {
        // The cast only serves the Ref type: Follow reads the source and never changes it.
        StartRoutine(Follow(Engine::Ref<Engine::GameObject>(&copy),
                            Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&source))));
    }
    return copy;
}

void ObjectCopier::Hide()
{
    GetGameObject().SetActive(false);
}

void ObjectCopier::OnDisable()
{
    for (auto& copy : _objects)
    {
        if (auto* object = copy.Get())
        {
            Engine::Object::Destroy(object);
        }
    }
    _objects.clear();
}

Engine::Routine ObjectCopier::Follow(Engine::Ref<Engine::GameObject> copy, Engine::Ref<Engine::GameObject> source)
{
    // Both are tested again after every frame's wait, since either may be destroyed meanwhile;
    // that ends the routine.
    while (copy.Get() != nullptr && source.Get() != nullptr)
    {
        auto& to = copy->GetTransform();
        const auto& from = source->GetTransform();
        to.SetPosition(from.Position());
        to.SetLocalScale(from.LocalScale());
        to.SetRotation(from.Rotation());
        co_yield Engine::Wait::Frame{};
    }
}
} // namespace CustomTools::TutorialUI
