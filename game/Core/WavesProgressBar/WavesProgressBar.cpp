/*
 * Places one marker per wave along a bar and moves the bar's fill as waves pass. OnGameStart
 * builds the markers; a later non-Action stage or a win calls UpdateView, which picks the stretch
 * between the last completed marker and the next open one and starts AnimateFill over it. The
 * markers take their completed look only when that routine ends, and the next update finds its
 * starting point from them. Until an Action stage has started, the fill stays at 0.
 */
#include "Core/WavesProgressBar/WavesProgressBar.h"

#include <algorithm>

#include "Hollin/Utils/TransformExtensions.h"
#include "Meta/ILevelConfig.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Routines/Wait.h"

namespace Core::WavesProgressBar
{
void WavesProgressBar::Setup(Engine::RectTransform* viewsRoot, std::shared_ptr<const Engine::ObjectTemplate> viewPrefab,
                             Engine::Image* progressImage)
{
    _viewsRoot = viewsRoot;
    _viewPrefab = std::move(viewPrefab);
    _progressImage = progressImage;
}

void WavesProgressBar::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
    Init();
}

void WavesProgressBar::Init()
{
    auto& root = *_viewsRoot;
    Hollin::Utils::TransformExtensions::DestroyAllChildren(root);
    _views.clear();

    const auto& waves = _levelConfig->Waves();
    const float width = root.Width();
    const float step = width / static_cast<float>(waves.size());
    for (size_t i = 0; i < waves.size(); ++i)
    {
        auto& view = _objectSpawner->Instantiate<WaveProgressPoint>(*_viewPrefab, root);
        // With 4 waves on a root 400 wide the step is 100, so the markers stand at 100, 200, 300
        // and 400; i + 1 puts the last one at the full width.
        view.RectTransform().SetAnchoredPosition({step * static_cast<float>(i + 1), 0.0f});
        view.Init(waves[i]);
        _views.emplace_back(view);
    }
    // The first wave's marker is drawn on top of the later ones.
    for (auto it = _views.rbegin(); it != _views.rend(); ++it)
    {
        if (auto* view = it->Get())
        {
            view->GetTransform().SetAsLastSibling();
        }
    }
}

void WavesProgressBar::OnStageStart(GameLoop::GameplayStage stage,
                                    const std::shared_ptr<Meta::ILevelWaveSettings>& wave)
{
    if (stage == GameLoop::GameplayStage::Action)
    {
        _actionStagePassed = true;
        return;
    }
    UpdateView(wave->Number());
}

void WavesProgressBar::OnGameOver(GameLoop::LevelEndResult result)
{
    if (result == GameLoop::LevelEndResult::Win && _levelConfig)
    {
        // One above the number of waves, so that in a level of 4 waves the value 5 completes the
        // marker of wave 4 as well.
        UpdateView(static_cast<int>(_levelConfig->Waves().size()) + 1);
    }
}

float WavesProgressBar::FillOf(float position) const
{
    // The fill image's own width is the bar's reference length; a collapsed bar shows empty instead of NaN.
    const auto* rect = _progressImage->GetRectTransform();
    const float totalWidth = rect != nullptr ? rect->Width() : 0.0f;
    if (totalWidth <= 0.0f)
    {
        return 0.0f;
    }
    return Engine::Mathf::Clamp01(position / totalWidth);
}

void WavesProgressBar::UpdateView(int currentWave)
{
    // Markers whose object is gone are left out, so the searches below can use plain pointers.
    std::vector<WaveProgressPoint*> views;
    for (const auto& ref : _views)
    {
        if (auto* view = ref.Get())
        {
            views.push_back(view);
        }
    }

    float from = 0.0f;
    int waveFrom = 0;
    auto lastCompleted = std::find_if(views.rbegin(), views.rend(), [](auto* v) { return v->IsCompleted; });
    if (lastCompleted != views.rend() && _actionStagePassed)
    {
        from = (*lastCompleted)->RectTransform().AnchoredPosition().x;
        waveFrom = (*lastCompleted)->WaveGoal();
    }

    float to = 0.0f;
    int waveTo = 0;
    if (_actionStagePassed && !views.empty())
    {
        // With markers 100 apart, the Prepare of wave 2 finds none completed and goes from 0 to
        // 100; that of wave 3 goes from 100 to 200. When all are completed, the last marker is
        // both start and target.
        auto firstOpen = std::find_if(views.begin(), views.end(), [](auto* v) { return !v->IsCompleted; });
        auto* target = firstOpen != views.end() ? *firstOpen : views.back();
        to = target->RectTransform().AnchoredPosition().x;
        waveTo = target->WaveGoal();
    }

    // Equal wave numbers would divide by zero, so the share is 0 then.
    const float c =
        waveFrom != waveTo ? static_cast<float>(currentWave - waveFrom) / static_cast<float>(waveTo - waveFrom) : 0.0f;
    _progressImage->SetFillAmount(FillOf(from + (to - from) * Engine::Mathf::Clamp(c, 0.0f, 1.0f)));

    // Stopping the earlier routine keeps two of them from writing the fill in turns. A stopped one
    // does not reach its marking step, but the new one marks every open wave below its own number.
    StopRoutine(_progressRoutine);
    _progressRoutine = StartRoutine(AnimateFill(from, to, kFillDuration, currentWave));
}

Engine::Routine WavesProgressBar::AnimateFill(float start, float end, float duration, int currentWave)
{
    float time = 0.0f;
    while (time < duration)
    {
        time += Engine::Time::DeltaTime();
        const float t = Engine::Mathf::Clamp(time / duration, 0.0f, 1.0f);
        _progressImage->SetFillAmount(FillOf(start + (end - start) * t));
        co_yield Engine::Wait::Frame{};
    }
    _progressImage->SetFillAmount(FillOf(end));
    for (auto it = _views.rbegin(); it != _views.rend(); ++it)
    {
        if (auto* view = it->Get())
        {
            view->TrySetCompleted(currentWave);
        }
    }
}
} // namespace Core::WavesProgressBar
