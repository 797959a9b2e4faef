/*
 * Holds a label's text and parses it into runs only when they are read, so several changes in a
 * row cost one parse. Changing the text or the rich flag must clear _parsed, or Runs would return
 * the old result.
 */
#include "engine/Ui/TextContent.h"

#include "engine/Ui/RichTextParser.h"
#include "engine/Ui/TextMetrics.h"
#include "engine/Ui/TextSpriteAsset.h"

namespace Engine
{
bool TextContent::SetText(std::string text)
{
    if (text == _text)
    {
        return false;
    }
    _text = std::move(text);
    _parsed = false;
    return true;
}

void TextContent::SetRichText(bool rich)
{
    if (rich != _rich)
    {
        _rich = rich;
        _parsed = false;
    }
}

std::shared_ptr<const TextSpriteAsset> TextContent::SpriteAsset() const
{
    return _spriteAsset ? _spriteAsset : TextSpriteAsset::Default();
}

// The reference is to the cached vector itself, which a later read refills after a change.
const std::vector<TextRun>& TextContent::Runs() const
{
    if (!_parsed)
    {
        _runs = _rich ? RichTextParser::Parse(_text) : RichTextParser::Literal(_text);
        _parsed = true;
    }
    return _runs;
}

std::string TextContent::PlainText() const
{
    return RichTextParser::PlainText(Runs());
}

Vector2 TextContent::PreferredSize() const
{
    return TextMetrics::PreferredSize(Runs(), _fontSize);
}
} // namespace Engine
