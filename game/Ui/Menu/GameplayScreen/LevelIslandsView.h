#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Hollin/Services/IObjectSpawner.h"
#include "Meta/ILevelsMeta.h"
#include "Progress/ILevelsProgress.h"
#include "Ui/Menu/GameplayScreen/IslandView.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/ScrollView.h"

namespace Engine
{
class GameObject;
}

namespace Ui::Menu
{
// The road ahead on the gameplay panel: islands for the selected level and the next ones, rebuilt whenever the
// level progress changes. The selected level's island is the content's last child, the chain image its first.
class LevelIslandsView : public Engine::DI::Injectable<LevelIslandsView>
{
public:
    static constexpr int kDefaultViewsCount = 4;

    void Setup(std::shared_ptr<const Engine::ObjectTemplate> prefab, Engine::ScrollView* scroll,
               Engine::GameObject* chainImage, int viewsCount = kDefaultViewsCount);
    void Construct(std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                   std::shared_ptr<Meta::ILevelsMeta> levelsMeta,
                   std::shared_ptr<Hollin::Services::IObjectSpawner> objectSpawner);

    using HintAction = std::function<void(Engine::Transform&, const Hollin::Economy::ProductList&)>;
    // What a tapped reward button of an island does (the menu opens the level rewards bubble).
    void SetHintAction(HintAction action) { _hintAction = std::move(action); }

    // Clears and creates the islands anew.
    void Init();
    // Moves the list back to its start over half a second.
    void ScrollToStart();

    [[nodiscard]] const std::vector<Engine::Ref<IslandView>>& Views() const { return _views; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearAll();
    void CreateViews();
    Engine::Routine ScrollToStartRoutine();

    std::shared_ptr<const Engine::ObjectTemplate> _prefab;
    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<Engine::GameObject> _chainImage;
    int _viewsCount = kDefaultViewsCount;
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    std::shared_ptr<Meta::ILevelsMeta> _levelsMeta;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _objectSpawner;
    std::vector<Engine::Ref<IslandView>> _views;
    HintAction _hintAction;
};
} // namespace Ui::Menu
