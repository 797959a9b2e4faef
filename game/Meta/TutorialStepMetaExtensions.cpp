/*
 * Fills the numbered placeholders of a step's message in one pass from left to right. Plain
 * characters and inserted arguments are appended to a separate text, so braces inside an argument
 * are not read as placeholders. The given step stays unchanged; the text goes into a runtime copy.
 */
#include "Meta/TutorialStepMetaExtensions.h"

#include <stdexcept>

#include "Hollin/Utils/NumberParsing.h"

namespace Meta
{
RuntimeTutorialStepMeta TutorialStepMetaExtensions::FormatMessage(const ITutorialStepMeta& step,
                                                                  const std::vector<std::string>& args)
{
    const std::string& pattern = step.Message();
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        char c = pattern[i];
        // Doubled braces must be tested before single ones: "{{0}}" gives the text "{0}" and reads
        // no argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            text += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}')
        {
            text += '}';
            ++i;
            continue;
        }
        if (c == '}')
        {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        if (c != '{')
        {
            text += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string::npos)
        {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        std::string_view inside(pattern.data() + i + 1, close - i - 1);
        // Alignment and format parts have no meaning for text arguments; only the index is read.
        inside = inside.substr(0, inside.find_first_of(",:"));
        // For "{0,5}" the view is cut to "0". The negative test comes before the cast to size_t,
        // which would turn -1 into a huge number.
        int32_t index = 0;
        if (Hollin::Utils::NumberParsing::TryParseInt32(inside, index) != Hollin::Utils::NumberParsing::Result::Ok ||
            index < 0 || static_cast<size_t>(index) >= args.size())
        {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        text += args[static_cast<size_t>(index)];
        // Continues at the closing brace; the loop's own step then moves past it.
        i = close;
    }
    RuntimeTutorialStepMeta result(step);
    result.SetMessage(std::move(text));
    return result;
}
} // namespace Meta
