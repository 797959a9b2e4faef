#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
// A horizontal fill bar whose rises animate for 0.25 s, with an end cap placed at the end of the fill.
class ProgressBarWithFakeEnd : public Engine::Component
{
public:
    using Callback = std::function<void()>;

    void SetProgressBar(Engine::Ref<Engine::Image> bar) { _progressBar = std::move(bar); }
    void SetProgressBarImage(Engine::Ref<Engine::Image> image) { _progressBarImage = std::move(image); }
    void SetUseImage(bool useImage) { _useImage = useImage; }
    void SetFakeEnd(Engine::Ref<Engine::RectTransform> fakeEnd) { _fakeEnd = std::move(fakeEnd); }

    // The rectangle of the bar in use.
    [[nodiscard]] Engine::RectTransform& PbRect() const;

    // A rise animates and calls completed when shown; anything else is shown at once. completed is kept until
    // the next call (an empty one replaces it) and ForceUpdateView calls it too.
    void SmoothUpdateView(float progress, Callback completed = {});
    // Shows the fill at once, places and shows or hides the end cap, then calls the kept completion.
    void ForceUpdateView(float progress);

private:
    [[nodiscard]] Engine::Image& Bar() const;
    [[nodiscard]] float FillAmount() const { return Bar().FillAmount(); }
    void SetFillAmount(float value) { Bar().SetFillAmount(value); }
    void PlaceEnd(float fill);
    Engine::Routine SmoothChange(float target);

    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::RectTransform> _fakeEnd;
    bool _useImage = false;
    Engine::Ref<Engine::Image> _progressBarImage;
    Callback _completed;
    Engine::RoutineHandle _progressRoutine;
};
} // namespace Hollin::Utils
