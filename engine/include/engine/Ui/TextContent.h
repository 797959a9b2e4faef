#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Ui/TextRun.h"

namespace Engine
{
class TextSpriteAsset;

// The text shared by UI and world labels: the string, whether its tags are parsed, the font size, the sprite asset
// for sprite tags, and the parsed runs (kept until the text changes).
class TextContent
{
public:
    explicit TextContent(float fontSize = 36.0f) : _fontSize(fontSize) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    // True when the text changed.
    bool SetText(std::string text);
    [[nodiscard]] bool RichText() const { return _rich; }
    void SetRichText(bool rich);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0.0f ? size : 0.0f; }
    // The sprite asset for sprite tags; the default asset when none was set.
    [[nodiscard]] std::shared_ptr<const TextSpriteAsset> SpriteAsset() const;
    void SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> asset) { _spriteAsset = std::move(asset); }

    [[nodiscard]] const std::vector<TextRun>& Runs() const;
    [[nodiscard]] std::string PlainText() const;
    [[nodiscard]] Vector2 PreferredSize() const;

private:
    std::string _text;
    bool _rich = true;
    float _fontSize = 36.0f;
    std::shared_ptr<const TextSpriteAsset> _spriteAsset;
    mutable std::vector<TextRun> _runs;
    mutable bool _parsed = false;
};
} // namespace Engine
