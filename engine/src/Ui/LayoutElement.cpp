/*
 * Holds a rect's own layout settings; each setter stores its value and marks the enclosing layout
 * for rebuild, even when the value is unchanged or there is no layout to mark.
 */
#include "engine/Ui/LayoutElement.h"

#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
void LayoutElement::SetPreferredWidth(float width)
{
    _preferredWidth = width;
    MarkDirty();
}

void LayoutElement::SetPreferredHeight(float height)
{
    _preferredHeight = height;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    _ignoreLayout = ignore;
    MarkDirty();
}

void LayoutElement::MarkDirty()
{
    if (auto* rect = RectTransform::Of(GetTransform()))
    {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}
} // namespace Engine
