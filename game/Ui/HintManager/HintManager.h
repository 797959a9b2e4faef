#pragma once

#include <map>
#include <memory>

#include "Hollin/Services/IObjectSpawner.h"
#include "Ui/HintManager/HintView.h"
#include "engine/Core/Ref.h"
#include "engine/Events/EventView.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Ui::HintManager
{
// Keeps at most one live bubble per bubble template, for the whole run, and closes all bubbles on demand.
class HintManager
{
public:
    HintManager() = delete;

    // Raised with every bubble placed by SpawnHint.
    [[nodiscard]] static Engine::EventView<HintView&> Shown();

    // The template's live bubble, or a new one made under the root canvas of parent (through the spawner, with
    // injection, when one is given), moved under parent at its origin. Null when the bubble is not a T.
    template <class T>
    static T* SpawnHint(const std::shared_ptr<const Engine::ObjectTemplate>& prefab, Engine::Transform& parent,
                        Hollin::Services::IObjectSpawner* spawner)
    {
        return dynamic_cast<T*>(FindOrCreateView(prefab, parent, spawner));
    }
    // Switches off every active bubble of the loaded scenes, which destroys it.
    static void HideAllHints();

    // The live bubble of a template; null when there is none.
    [[nodiscard]] static HintView* InstanceOf(const Engine::ObjectTemplate& prefab);

private:
    struct Entry
    {
        std::shared_ptr<const Engine::ObjectTemplate> Prefab;
        Engine::Ref<HintView> Instance;
    };

    static HintView* FindOrCreateView(const std::shared_ptr<const Engine::ObjectTemplate>& prefab,
                                      Engine::Transform& parent, Hollin::Services::IObjectSpawner* spawner);
    [[nodiscard]] static std::map<const Engine::ObjectTemplate*, Entry>& PrefabInstances();
    [[nodiscard]] static Engine::Event<HintView&>& ShownEvent();
};
} // namespace Ui::HintManager
