#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Math/Color.h"

namespace Meta
{
// A designers' tag of the tutorial texts (<gold>...</gold>) and the colour it stands for.
class DescriptionColorHighlight
{
public:
    DescriptionColorHighlight(std::string name, Engine::Color color) : _name(std::move(name)), _color(color) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const Engine::Color& Color() const { return _color; }

    // <name> becomes <color=#RRGGBBAA>, </name> becomes </color>.
    [[nodiscard]] std::string FixHighlightedParts(std::string message) const;
    // Every highlight of the list, in order.
    [[nodiscard]] static std::string FixHighlightedParts(const std::vector<DescriptionColorHighlight>& highlights,
                                                         std::string message);

private:
    std::string _name;
    Engine::Color _color;
};
} // namespace Meta
