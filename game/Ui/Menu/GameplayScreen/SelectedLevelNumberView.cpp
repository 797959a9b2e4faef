/*
 * Shows the selected level's number in a label, from Construct until OnDestroy.
 */
#include "Ui/Menu/GameplayScreen/SelectedLevelNumberView.h"

#include <fmt/format.h>

namespace Ui::Menu
{
void SelectedLevelNumberView::Construct(std::shared_ptr<Progress::ILevelsProgress> progress)
{
    _progress = std::move(progress);
    _progress->Updated().Add(this, &SelectedLevelNumberView::UpdateView);
    // Fills the label without waiting for the first Updated event; the label must be set by then
    // to get this text.
    UpdateView();
}

void SelectedLevelNumberView::UpdateView()
{
    if (auto* label = _label.Get())
    {
        label->SetText(fmt::format("Level {}", _progress->GetSelectedLevelConfig()->Base().Number()));
    }
}

void SelectedLevelNumberView::OnDestroy()
{
    if (_progress)
    {
        _progress->Updated().Remove(this, &SelectedLevelNumberView::UpdateView);
    }
}
} // namespace Ui::Menu
