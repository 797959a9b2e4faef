/*
 * Formats the level number into the label, so 7 gives "Level 7"; without a label the config is not
 * read.
 */
#include "Ui/InGame/LevelStartView/LevelNumberView.h"

#include <fmt/format.h>

#include "Meta/ILevelConfig.h"

namespace Ui::InGame
{
void LevelNumberView::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    if (auto* label = _label.Get())
    {
        label->SetText(fmt::format("Level {}", levelConfig->Base().Number()));
    }
}
} // namespace Ui::InGame
