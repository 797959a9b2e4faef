/*
 * Ties one wave to its marker and switches the marker's completed look. Init stores the wave and
 * hides that look; later TrySetCompleted compares the wave's number with the current one and shows
 * it once. The bar also reads the goal, position and flag to work out its fill.
 */
#pragma once

#include <memory>

#include "Meta/ILevelWaveSettings.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Ui/RectTransform.h"

namespace Core::WavesProgressBar
{
// The marker of one wave on the waves bar; it shows its completed look once the bar has passed its wave.
class WaveProgressPoint : public Engine::Component
{
public:
    void SetCompletedView(Engine::GameObject* completedView) { _completedView = completedView; }

    void Init(std::shared_ptr<Meta::ILevelWaveSettings> wave)
    {
        if (auto* view = _completedView.Get())
        {
            view->SetActive(false);
        }
        _wave = std::move(wave);
    }

    void TrySetCompleted(int currentWaveNumber)
    {
        // The wave must be strictly lower: with current wave 3, goal 2 completes while goal 3
        // stays open.
        if (IsCompleted || WaveGoal() >= currentWaveNumber)
        {
            return;
        }
        IsCompleted = true;
        if (auto* view = _completedView.Get())
        {
            view->SetActive(true);
        }
    }

    [[nodiscard]] int WaveGoal() const { return _wave ? _wave->Number() : 0; }
    [[nodiscard]] Engine::RectTransform& RectTransform() const
    {
        // The reference cast throws std::bad_cast if the object has a plain transform.
        return dynamic_cast<Engine::RectTransform&>(GetTransform());
    }

    bool IsCompleted = false;

private:
    Engine::Ref<Engine::GameObject> _completedView;
    std::shared_ptr<Meta::ILevelWaveSettings> _wave;
};
} // namespace Core::WavesProgressBar
