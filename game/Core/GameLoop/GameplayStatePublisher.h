#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Hollin/Utils/FindComponentsHelper.h"
#include "engine/Core/Object.h"
#include "engine/DI/Ctor.h"

namespace Core::GameLoop
{
// The level listener bus. Every publication gathers its listeners anew: the components of the loaded scenes
// (inactive and disabled ones too), then the listeners the container handed in, then the registered ones;
// duplicates are dropped and the rest called in ascending Order, ties keeping that gathering order.
class GameplayStatePublisher : public IGameplayStageInfo
{
public:
    using Inject = Engine::DI::Ctor<std::vector<std::shared_ptr<ILevelStartListener>>,
                                    std::vector<std::shared_ptr<ILevelEndListener>>,
                                    std::vector<std::shared_ptr<IStageStartListener>>>;
    using Interfaces = Engine::DI::Interfaces<IGameplayStageInfo>;

    GameplayStatePublisher(std::vector<std::shared_ptr<ILevelStartListener>> startListeners,
                           std::vector<std::shared_ptr<ILevelEndListener>> endListeners,
                           std::vector<std::shared_ptr<IStageStartListener>> stageListeners);

    [[nodiscard]] GameplayStage CurrentStage() const override { return _currentStage; }
    [[nodiscard]] int StageNumber() const override { return _stageNumber; }

    void PublishStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig);
    void PublishState(GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave);
    void PublishResult(LevelEndResult result);

    void Register(std::shared_ptr<ILevelStartListener> listener);
    void Register(std::shared_ptr<ILevelEndListener> listener);
    void Register(std::shared_ptr<IStageStartListener> listener);

    // The listeners one publication of T would call, in calling order.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> CollectListeners(const std::vector<std::shared_ptr<T>>& own);

private:
    std::vector<std::shared_ptr<ILevelStartListener>> _startListeners;
    std::vector<std::shared_ptr<ILevelEndListener>> _endListeners;
    std::vector<std::shared_ptr<IStageStartListener>> _stageListeners;
    GameplayStage _currentStage = GameplayStage::Prepare;
    int _stageNumber = 0;
};

template <class T>
std::vector<std::shared_ptr<T>> GameplayStatePublisher::CollectListeners(const std::vector<std::shared_ptr<T>>& own)
{
    std::vector<std::shared_ptr<T>> found;
    for (T* listener : Hollin::Utils::FindComponentsHelper::FindObjectsWithInterface<T>(true))
    {
        // Share the component's own block, so a listener that destroys others mid-publication cannot free them.
        std::shared_ptr<Engine::Object> block;
        if (auto* object = dynamic_cast<Engine::Object*>(listener))
        {
            block = object->weak_from_this().lock();
        }
        found.push_back(std::shared_ptr<T>(block, listener));
    }
    found.insert(found.end(), own.begin(), own.end());

    std::vector<std::shared_ptr<T>> unique;
    unique.reserve(found.size());
    for (auto& listener : found)
    {
        if (!listener)
        {
            continue;
        }
        bool seen = std::any_of(unique.begin(), unique.end(),
                                [&](const std::shared_ptr<T>& other) { return other.get() == listener.get(); });
        if (!seen)
        {
            unique.push_back(std::move(listener));
        }
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return a->Order() < b->Order(); });
    return unique;
}
} // namespace Core::GameLoop
