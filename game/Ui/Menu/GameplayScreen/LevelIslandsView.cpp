/*
 * Builds a scrollable list of islands starting at the selected level and glides it back to its
 * start on request. While enabled it listens to the level progress, and each event runs Init,
 * which destroys the old islands and spawns new ones. Setup and Construct must both have run
 * before islands can appear.
 */
#include "Ui/Menu/GameplayScreen/LevelIslandsView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Ui/RectTransform.h"

namespace Ui::Menu
{
namespace
{
constexpr float kScrollToStartSeconds = 0.5f;
}

void LevelIslandsView::Setup(std::shared_ptr<const Engine::ObjectTemplate> prefab, Engine::ScrollView* scroll,
                             Engine::GameObject* chainImage, int viewsCount)
{
    _prefab = std::move(prefab);
    _scroll = scroll;
    _chainImage = chainImage;
    _viewsCount = viewsCount;
}

void LevelIslandsView::Construct(std::shared_ptr<Progress::ILevelsProgress> levelsProgress,
                                 std::shared_ptr<Meta::ILevelsMeta> levelsMeta,
                                 std::shared_ptr<Hollin::Services::IObjectSpawner> objectSpawner)
{
    _levelsProgress = std::move(levelsProgress);
    _levelsMeta = std::move(levelsMeta);
    _objectSpawner = std::move(objectSpawner);
}

void LevelIslandsView::OnEnable()
{
    if (!_levelsProgress)
    {
        return;
    }
    _levelsProgress->LevelCompleted().Add(this, &LevelIslandsView::Init);
    _levelsProgress->Updated().Add(this, &LevelIslandsView::Init);
    // Progress may have changed while the handlers were removed, so the islands are rebuilt on
    // every enable.
    Init();
}

void LevelIslandsView::OnDisable()
{
    if (!_levelsProgress)
    {
        return;
    }
    _levelsProgress->LevelCompleted().Remove(this, &LevelIslandsView::Init);
    _levelsProgress->Updated().Remove(this, &LevelIslandsView::Init);
}

void LevelIslandsView::Init()
{
    ClearAll();
    CreateViews();
}

void LevelIslandsView::ClearAll()
{
    for (const auto& view : _views)
    {
        // An island that is already gone yields null and is skipped.
        if (auto* island = view.Get())
        {
            Engine::Object::Destroy(island->GetGameObject());
        }
    }
    _views.clear();
}

void LevelIslandsView::CreateViews()
{
    auto* scroll = _scroll.Get();
    auto* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr || !_prefab || !_objectSpawner)
    {
        return;
    }
    const int first = _levelsProgress->GetSelectedLevelConfig()->Base().Number();
    // No level lies past the largest number (a saved selection may sit right at it).
    const int count =
        static_cast<int>(std::min<int64_t>(_viewsCount, int64_t{std::numeric_limits<int>::max()} - first + 1));
    // With first at 2147483646 and four views wanted, count is 2, so first + i cannot overflow.
    for (int i = 0; i < count; ++i)
    {
        auto& island = _objectSpawner->Instantiate<IslandView>(*_prefab, *content);
        _views.emplace_back(&island);
        const auto config = _levelsProgress->GetTargetLevelConfig(first + i);
        island.Init(first + i, *config, i == 0);
        if (auto* rewards = island.RewardButton(); rewards != nullptr && _hintAction)
        {
            // The action is attached at spawn time, so one set later reaches the islands at the
            // next rebuild.
            rewards->HintEvent.Add(_hintAction);
        }
        // Each new island goes in front of the earlier ones: levels 5 to 8 end up as 8, 7, 6, 5.
        // The chain image then goes before them all.
        island.GetTransform().SetAsFirstSibling();
    }
    if (auto* chain = _chainImage.Get())
    {
        chain->GetTransform().SetAsFirstSibling();
    }
}

void LevelIslandsView::ScrollToStart()
{
    // Stops a glide still running, so that two do not move the content at once.
    StopAllRoutines();
    StartRoutine(ScrollToStartRoutine());
}

Engine::Routine LevelIslandsView::ScrollToStartRoutine()
{
    auto* scroll = _scroll.Get();
    auto* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr)
    {
        co_return;
    }
    const Engine::Vector2 start = content->AnchoredPosition();
    if (start.y != 0.0f)
    {
        // Scrolling is off during the glide, so that dragging does not compete with it.
        scroll->SetEnabled(false);
        const Engine::Vector2 target(start.x, 0.0f);
        // The step holds a Ref, not the raw pointer, and does nothing once the content is gone.
        Engine::Ref<Engine::RectTransform> moved(content);
        auto progress = [moved, start, target](float value)
        {
            if (auto* live = moved.Get())
            {
                live->SetAnchoredPosition(Engine::Vector2::Lerp(start, target, Engine::Mathf::Clamp01(value)));
            }
        };
        co_yield Hollin::Utils::CoroutinePresets::LerpAction(kScrollToStartSeconds, progress, nullptr);
    }
    // Also runs when the content is already at the start, as a glide stopped midway leaves the
    // scroll disabled.
    scroll->SetEnabled(true);
}
} // namespace Ui::Menu
