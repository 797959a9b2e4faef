#pragma once

#include <string>

#include "Hollin/Utils/Coroutines/TimerFormat.h"
#include "Ui/HintManager/HintView.h"

namespace Ui::HintManager
{
// A text bubble with a duration ("05:30"); whole days are not shown.
class HintViewWithTime : public HintView
{
public:
    void SetTimeLabel(Engine::Text* timeLabel, Hollin::Utils::TimerFormat timeFormat)
    {
        _timeLabel = timeLabel;
        _timeFormat = timeFormat;
    }

    using HintView::Show;
    void Show(const std::string& description, float seconds);

private:
    Engine::Ref<Engine::Text> _timeLabel;
    Hollin::Utils::TimerFormat _timeFormat = Hollin::Utils::TimerFormat::Minutes_Seconds;
};
} // namespace Ui::HintManager
