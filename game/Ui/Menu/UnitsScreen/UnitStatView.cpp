/*
 * Writes a stat as one or two numbers: with the default patterns, 10 and 12 give "10 > 12", while
 * 10 and 10 give "10".
 */
#include "Ui/Menu/UnitsScreen/UnitStatView.h"

#include <fmt/format.h>

#include "engine/Math/Mathf.h"

namespace Ui::Menu
{
void UnitStatView::SetValue(float current, float next)
{
    auto* label = _labelValue.Get();
    if (label == nullptr)
    {
        return;
    }
    if (Engine::Mathf::Approximately(current, next))
    {
        // One value is passed here, so a {1} in this pattern would make fmt throw.
        label->SetText(fmt::format(fmt::runtime(_patternMax), current));
    }
    else
    {
        label->SetText(fmt::format(fmt::runtime(_patternUpgrade), current, next));
    }
}
} // namespace Ui::Menu
