/*
 * Keeps one hint bubble per template and moves it to whichever parent asks for it.
 * FindOrCreateView reuses the live instance or creates one, places it under the parent and raises
 * Shown. The instances sit in a static map keyed by the template's address, and each bubble
 * removes its own entry when destroyed.
 */
#include "Ui/HintManager/HintManager.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Canvas.h"

namespace Ui::HintManager
{
Engine::EventView<HintView&> HintManager::Shown()
{
    return ShownEvent();
}

Engine::Event<HintView&>& HintManager::ShownEvent()
{
    // Created on first use and shared by all callers, as is the map below.
    static Engine::Event<HintView&> shown;
    return shown;
}

std::map<const Engine::ObjectTemplate*, HintManager::Entry>& HintManager::PrefabInstances()
{
    static std::map<const Engine::ObjectTemplate*, Entry> instances;
    return instances;
}

HintView* HintManager::InstanceOf(const Engine::ObjectTemplate& prefab)
{
    auto& instances = PrefabInstances();
    auto found = instances.find(&prefab);
    return found != instances.end() ? found->second.Instance.Get() : nullptr;
}

HintView* HintManager::FindOrCreateView(const std::shared_ptr<const Engine::ObjectTemplate>& prefab,
                                        Engine::Transform& parent, Hollin::Services::IObjectSpawner* spawner)
{
    auto& instances = PrefabInstances();
    const auto* key = prefab.get();
    HintView* view = InstanceOf(*prefab);
    if (view == nullptr || view->IsDestroyed())
    {
        auto* canvas = parent.GetGameObject().GetComponentInParent<Engine::Canvas>();
        // A new bubble is created under the root canvas when there is one, and moves to the
        // requested parent further down.
        Engine::Transform& home = canvas != nullptr ? canvas->RootCanvas().GetTransform() : parent;
        if (spawner != nullptr)
        {
            view = &spawner->Instantiate<HintView>(*prefab, home);
        }
        else
        {
            Engine::TemplateOptions options;
            options.Parent = &home;
            view = prefab->Instantiate(options).GetComponent<HintView>();
            if (view == nullptr)
            {
                // Thrown before anything is stored, so a bad template leaves no entry in the map.
                throw std::invalid_argument("Hint template without a HintView: " + prefab->Name());
            }
        }
        instances[key] = Entry{prefab, Engine::Ref<HintView>(view)};
        // The captured pointers are only compared, never dereferenced.
        view->OnBeforeDestroy.Add(
            [key, view]
            {
                // A replaced entry belongs to the newer bubble.
                auto& all = PrefabInstances();
                auto entry = all.find(key);
                if (entry != all.end() && entry->second.Instance.Get() == view)
                {
                    all.erase(entry);
                }
            });
    }
    view->GetTransform().SetParent(&parent, false);
    // A reused bubble may still carry an offset from its previous place.
    view->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Raised for reused bubbles as well as new ones.
    ShownEvent().Raise(*view);
    return view;
}

void HintManager::HideAllHints()
{
    for (auto* view : Engine::Runtime::Instance().FindObjectsOfType<HintView>(false))
    {
        // Deactivating leaves the bubbles and their map entries in place, so the next request can
        // reuse them.
        view->GetGameObject().SetActive(false);
    }
}
} // namespace Ui::HintManager
