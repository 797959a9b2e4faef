/*
 * Forwards a label's text, rich flag and font size to its content and asks for a layout rebuild,
 * which an unchanged text does not trigger.
 */
#include "engine/Ui/Text.h"

#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
void Text::SetText(std::string text)
{
    if (_content.SetText(std::move(text)))
    {
        OnContentChanged();
    }
}

void Text::SetRichText(bool rich)
{
    _content.SetRichText(rich);
    OnContentChanged();
}

void Text::SetFontSize(float size)
{
    _content.SetFontSize(size);
    OnContentChanged();
}

void Text::OnContentChanged()
{
    if (auto* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkForRebuild(*rect);
    }
}
} // namespace Engine
