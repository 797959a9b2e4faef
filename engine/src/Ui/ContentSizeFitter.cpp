/*
 * Sizes a rect to its preferred layout size on the axes set to PreferredSize and leaves the other
 * axes alone. Changing a mode just marks the rect for rebuild; Fit does the resizing.
 */
#include "engine/Ui/ContentSizeFitter.h"

#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/LayoutUtility.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    _horizontal = mode;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    _vertical = mode;
    MarkDirty();
}

void ContentSizeFitter::Fit()
{
    auto* rect = RectTransform::Of(GetTransform());
    if (!rect)
    {
        return;
    }
    if (_horizontal == FitMode::PreferredSize)
    {
        rect->SetSizeWithCurrentAnchors(0, LayoutUtility::PreferredSize(*rect, 0));
    }
    // Height comes after width, so a preferred height that depends on the width is measured with
    // the new one.
    if (_vertical == FitMode::PreferredSize)
    {
        rect->SetSizeWithCurrentAnchors(1, LayoutUtility::PreferredSize(*rect, 1));
    }
}

void ContentSizeFitter::MarkDirty()
{
    if (auto* rect = RectTransform::Of(GetTransform()))
    {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}
} // namespace Engine
