#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Ui/TextRun.h"

namespace Engine
{
// Splits rich text into runs. Understood tags: <sprite name=X> (also name="X"), <color=#RRGGBB[AA]> or a colour
// name (black, blue, green, orange, purple, red, white, yellow; quotes allowed), the short form <#RRGGBB[AA]>,
// </color>, <material="X"> and </material>; colours and materials nest. Anything else in angle brackets, and a
// '<' without its '>', stays as literal text. Neighbouring characters of one style form one run.
class RichTextParser
{
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text);
    // The characters of the runs, sprites left out.
    [[nodiscard]] static std::string PlainText(const std::vector<TextRun>& runs);
    // One run of the whole text, for text whose rich tags are switched off.
    [[nodiscard]] static std::vector<TextRun> Literal(std::string_view text);
};
} // namespace Engine
