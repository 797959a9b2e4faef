/*
 * Shows the measured frame rate as a two-digit label and a coloured image. Start registers a
 * tracker with the shared FpsCounter, which feeds it from then on; Update reads the last published
 * rate, and OnDestroy hands the tracker back. When Start finds no counter, _tracker stays empty
 * and Update returns early.
 */
#include "Hollin/Utils/Fps/DebugFpsView.h"

#include <algorithm>
#include <cmath>

#include "Hollin/Utils/Fps/FpsCounter.h"
#include "Hollin/Utils/Fps/FpsTracker.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
DebugFpsView::DebugFpsView()
{
    for (int i = 0; i < static_cast<int>(_string0to99.size()); ++i)
    {
        // Tens digit first, then units, so index 7 holds "07" and index 42 holds "42".
        _string0to99[static_cast<size_t>(i)] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    }
}

void DebugFpsView::SetColors(Engine::Color good, Engine::Color normal, Engine::Color bad)
{
    _good = good;
    _normal = normal;
    _bad = bad;
}

Engine::Color DebugFpsView::GetImageColor(int fps) const
{
    if (fps < 15)
    {
        return _bad;
    }
    return fps < 25 ? _normal : _good;
}

void DebugFpsView::Start()
{
    if (Engine::Canvas* canvas = _canvas.Get())
    {
        canvas->GetGameObject().SetActive(true);
    }
    FpsCounter* counter = FpsCounter::Instance();
    if (counter == nullptr)
    {
        Engine::Log::Error("DebugFpsView found no FpsCounter to measure with");
        return;
    }
    _tracker = counter->RegisterTracker(kTrackerName, kTrackerInterval);
}

void DebugFpsView::Update()
{
    if (!_tracker)
    {
        return;
    }
    int fps = static_cast<int>(std::nearbyint(_tracker->Fps()));
    if (Engine::Text* label = _label.Get())
    {
        // Rates above 99 show as 99, which keeps the index inside the table; the image colour
        // still uses the unclamped rate.
        const std::string& text = _string0to99[static_cast<size_t>(std::clamp(fps, 0, 99))];
        if (label->GetText() != text)
        {
            label->SetText(text);
        }
    }
    if (Engine::Image* image = _image.Get())
    {
        image->SetColor(GetImageColor(fps));
    }
}

void DebugFpsView::OnDestroy()
{
    FpsCounter* counter = FpsCounter::Instance();
    // The counter can be gone before this view is, so it is looked up again here.
    if (_tracker && counter != nullptr)
    {
        counter->UnregisterTracker(_tracker);
    }
}
} // namespace Hollin::Utils
