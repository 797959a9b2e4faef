#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ui/Graphic.h"
#include "engine/Ui/HorizontalOverflow.h"
#include "engine/Ui/ILayoutElement.h"
#include "engine/Ui/TextAlignment.h"
#include "engine/Ui/TextContent.h"

namespace Engine
{
class TextSpriteAsset;

// A UI label: rich text (see RichTextParser) drawn over the rect in the graphic's colour, runs coloured by their
// tags. Its preferred size follows TextMetrics; layouts and content size fitters use it, and a change of the
// text marks the layout around it for a rebuild.
class Text : public Graphic, public ILayoutElement
{
public:
    [[nodiscard]] const std::string& GetText() const { return _content.Text(); }
    void SetText(std::string text);
    [[nodiscard]] bool RichText() const { return _content.RichText(); }
    void SetRichText(bool rich);
    [[nodiscard]] float FontSize() const { return _content.FontSize(); }
    void SetFontSize(float size);
    [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] HorizontalOverflow Overflow() const { return _overflow; }
    void SetOverflow(HorizontalOverflow overflow) { _overflow = overflow; }
    [[nodiscard]] std::shared_ptr<const TextSpriteAsset> SpriteAsset() const { return _content.SpriteAsset(); }
    void SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> asset) { _content.SetSpriteAsset(std::move(asset)); }

    [[nodiscard]] const std::vector<TextRun>& Runs() const { return _content.Runs(); }
    // The characters without tags or sprites.
    [[nodiscard]] std::string PlainText() const { return _content.PlainText(); }
    [[nodiscard]] float PreferredWidth() const override { return _content.PreferredSize().x; }
    [[nodiscard]] float PreferredHeight() const override { return _content.PreferredSize().y; }

private:
    void OnContentChanged();

    TextContent _content;
    TextAlignment _alignment = TextAlignment::Center;
    HorizontalOverflow _overflow = HorizontalOverflow::Wrap;
};
} // namespace Engine
