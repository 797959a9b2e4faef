/*
 * Shows progress as an image fill with an end cap moved along it. SmoothUpdateView animates a rise
 * through SmoothChange and hands other values to ForceUpdateView; both paths finish by calling
 * _completed. Each update first stops the running rise, so two never compete for the bar.
 */
#include "Hollin/Utils/UI/ProgressBarWithFakeEnd.h"

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"

namespace Hollin::Utils
{
namespace
{
constexpr float kRiseSeconds = 0.25f;
}

Engine::Image& ProgressBarWithFakeEnd::Bar() const
{
    return _useImage ? *_progressBarImage : *_progressBar;
}

Engine::RectTransform& ProgressBarWithFakeEnd::PbRect() const
{
    // The bar must sit on a RectTransform: a reference cast that fails throws std::bad_cast.
    return dynamic_cast<Engine::RectTransform&>(Bar().GetTransform());
}

void ProgressBarWithFakeEnd::SmoothUpdateView(float progress, Callback completed)
{
    _completed = std::move(completed);
    StopRoutine(_progressRoutine);
    // Compared with the fill shown now, not the last target: stopped at 0.4 on the way to 0.8, a
    // call with 0.6 still rises.
    if (progress > FillAmount())
    {
        _progressRoutine = StartRoutine(SmoothChange(progress));
    }
    else
    {
        ForceUpdateView(progress);
    }
}

void ProgressBarWithFakeEnd::ForceUpdateView(float progress)
{
    StopRoutine(_progressRoutine);
    SetFillAmount(progress);
    PlaceEnd(Engine::Mathf::Clamp01(progress));
    _fakeEnd->GetGameObject().SetActive(progress > 0.0f);
    if (_completed)
    {
        _completed();
    }
}

void ProgressBarWithFakeEnd::PlaceEnd(float fill)
{
    // A bar 200 wide at fill 0.25 puts the cap at x = 50; its y is kept.
    _fakeEnd->SetAnchoredPosition({PbRect().Width() * fill, _fakeEnd->AnchoredPosition().y});
}

Engine::Routine ProgressBarWithFakeEnd::SmoothChange(float target)
{
    // Taken once, so the steps interpolate from a fixed point: from 0.2 to 0.6, p = 0.5 gives 0.4.
    float start = FillAmount();
    _fakeEnd->GetGameObject().SetActive(target > 0.0f);
    CoroutinePresets::Progress report = [this, start, target](float p)
    {
        SetFillAmount(start + (target - start) * Engine::Mathf::Clamp01(p));
        PlaceEnd(Engine::Mathf::Clamp01(FillAmount()));
    };
    Engine::Routine rise = CoroutinePresets::LerpAction(kRiseSeconds, report);
    // Waits for the whole rise; a routine stopped before its end does not reach the completion
    // below.
    co_yield rise;
    if (_completed)
    {
        _completed();
    }
}
} // namespace Hollin::Utils
