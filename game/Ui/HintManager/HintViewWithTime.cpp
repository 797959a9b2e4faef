/*
 * Shows a description with a formatted duration: the inherited Show sets the text and starts the
 * timers, then the time label is filled if there is one.
 */
#include "Ui/HintManager/HintViewWithTime.h"

#include "Hollin/Utils/CompositeFormatter.h"
#include "Hollin/Utils/Coroutines/TimerFormatExtensions.h"
#include "Hollin/Utils/TimeSpanParts.h"

namespace Ui::HintManager
{
// Has the same parameters as the base's font-size overload and hides it, so a float passed here is
// a duration.
void HintViewWithTime::Show(const std::string& description, float seconds)
{
    Show(description);
    if (auto* label = _timeLabel.Get())
    {
        const auto parts = Hollin::Utils::TimeSpanParts::FromSeconds(seconds);
        label->SetText(Hollin::Utils::CompositeFormatter::Format(
            Hollin::Utils::TimerFormatExtensions::GetStringFormat(_timeFormat),
            {parts.Hours, parts.Minutes, parts.Seconds}));
    }
}
} // namespace Ui::HintManager
