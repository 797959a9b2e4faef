/*
 * Connects the gameplay loop's events to the bar's view. Construct and Setup must both have run
 * before OnGameStart, which uses the spawner, root and prefab at once. OnGameStart in turn must
 * come before the stage events, since it creates the markers they measure. Prepare stages and a
 * win then lead to UpdateView, and from there to the routine that moves the fill.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Core/WavesProgressBar/WaveProgressPoint.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Core::WavesProgressBar
{
// The level's waves as markers along a bar that fills up to the last passed wave at every Prepare and to the end
// on a win.
class WavesProgressBar : public Engine::DI::Injectable<WavesProgressBar>,
                         public GameLoop::ILevelStartListener,
                         public GameLoop::IStageStartListener,
                         public GameLoop::ILevelEndListener
{
public:
    // In seconds, as AnimateFill compares it with summed frame times.
    static constexpr float kFillDuration = 0.3f;

    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> objectSpawner)
    {
        _objectSpawner = std::move(objectSpawner);
    }
    void Setup(Engine::RectTransform* viewsRoot, std::shared_ptr<const Engine::ObjectTemplate> viewPrefab,
               Engine::Image* progressImage);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;
    void OnGameOver(GameLoop::LevelEndResult result) override;

    [[nodiscard]] const std::vector<Engine::Ref<WaveProgressPoint>>& Views() const { return _views; }

private:
    void Init();
    void UpdateView(int currentWave);
    // Turns a marker's x into a fill share from 0 to 1: x 100 on an image 400 wide gives 0.25.
    [[nodiscard]] float FillOf(float position) const;
    Engine::Routine AnimateFill(float start, float end, float duration, int currentWave);

    Engine::Ref<Engine::RectTransform> _viewsRoot;
    std::shared_ptr<const Engine::ObjectTemplate> _viewPrefab;
    Engine::Ref<Engine::Image> _progressImage;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _objectSpawner;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
    // Kept in wave order, which UpdateView relies on to find the last completed and the first open
    // marker.
    std::vector<Engine::Ref<WaveProgressPoint>> _views;
    Engine::RoutineHandle _progressRoutine;
    // False until the first Action stage; until then UpdateView keeps start and end at 0.
    bool _actionStagePassed = false;
};
} // namespace Core::WavesProgressBar
