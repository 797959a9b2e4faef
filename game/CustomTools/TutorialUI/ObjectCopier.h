#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"

namespace Engine
{
class Camera;
class GameObject;
class ObjectTemplate;
class RectTransform;
namespace DI
{
class Container;
}
} // namespace Engine

namespace CustomTools::TutorialUI
{
// Shows a live copy of a game object on the overlay, over the original. The engine copies objects through the
// template they were made from, so the caller gives that template.
class ObjectCopier : public Engine::Component
{
public:
    static constexpr int kSortingRaise = 100;

    // The rectangle the copies are placed in (the overlay root).
    void SetRoot(Engine::RectTransform& root) { _root = &root; }

    // A copy made from the template under the copier (injected through the container when one is given), drawn
    // in the overlay's canvas, put over the source as the camera sees it and, with follow, kept on it.
    Engine::GameObject& ShowObjectCopy(const Engine::GameObject& source, const Engine::ObjectTemplate& objectTemplate,
                                       const Engine::Camera& camera, bool follow, bool halfAnchors,
                                       Engine::DI::Container* container = nullptr);
    // Deactivates the copier, which destroys its copies.
    void Hide();
    [[nodiscard]] size_t CopiesCount() const { return _objects.size(); }

protected:
    void OnDisable() override;

private:
    static Engine::Routine Follow(Engine::Ref<Engine::GameObject> copy, Engine::Ref<Engine::GameObject> source);

    Engine::Ref<Engine::RectTransform> _root;
    std::vector<Engine::Ref<Engine::GameObject>> _objects;
};
} // namespace CustomTools::TutorialUI
