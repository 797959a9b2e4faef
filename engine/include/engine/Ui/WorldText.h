#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Ui/TextAlignment.h"
#include "engine/Ui/TextContent.h"

namespace Engine
{
class TextSpriteAsset;
class UiMaterial;

// A rich-text label placed in the world (reward amounts, rate labels): drawn at its transform, centred on it by
// its alignment, sorted with the sprites by sorting layer and order. Font size is in world units.
class WorldText : public Component
{
public:
    [[nodiscard]] const std::string& GetText() const { return _content.Text(); }
    void SetText(std::string text) { _content.SetText(std::move(text)); }
    [[nodiscard]] bool RichText() const { return _content.RichText(); }
    void SetRichText(bool rich) { _content.SetRichText(rich); }
    [[nodiscard]] float FontSize() const { return _content.FontSize(); }
    void SetFontSize(float size) { _content.SetFontSize(size); }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] std::shared_ptr<const TextSpriteAsset> SpriteAsset() const { return _content.SpriteAsset(); }
    void SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> asset) { _content.SetSpriteAsset(std::move(asset)); }
    // The font material, or nullptr for the default (also once it was destroyed).
    [[nodiscard]] std::shared_ptr<UiMaterial> Material() const;
    void SetMaterial(std::shared_ptr<UiMaterial> material) { _material = std::move(material); }

    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    [[nodiscard]] const std::vector<TextRun>& Runs() const { return _content.Runs(); }
    [[nodiscard]] std::string PlainText() const { return _content.PlainText(); }
    [[nodiscard]] float PreferredWidth() const { return _content.PreferredSize().x; }
    [[nodiscard]] float PreferredHeight() const { return _content.PreferredSize().y; }

private:
    TextContent _content{1.0f};
    Color _color = Color::White();
    TextAlignment _alignment = TextAlignment::Center;
    std::shared_ptr<UiMaterial> _material;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};
} // namespace Engine
