#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine
{
// The name of an animation or of an animation event, interned: every equal text shares one entry of a table that
// lives for the run, so names compare as one pointer instead of character by character. It reads as its text.
class AnimationName
{
public:
    AnimationName();
    AnimationName(std::string_view text);                                      // NOLINT(google-explicit-constructor)
    AnimationName(const char* text) : AnimationName(std::string_view(text)) {} // NOLINT(google-explicit-constructor)
    AnimationName(const std::string& text)                                     // NOLINT(google-explicit-constructor)
        : AnimationName(std::string_view(text))
    {
    }

    [[nodiscard]] const std::string& Text() const { return *_text; }
    operator const std::string&() const { return *_text; } // NOLINT(google-explicit-constructor)
    [[nodiscard]] bool Empty() const { return _text->empty(); }

    friend bool operator==(AnimationName a, AnimationName b) { return a._text == b._text; }
    friend std::ostream& operator<<(std::ostream& out, AnimationName name);

private:
    const std::string* _text;
};
} // namespace Engine
