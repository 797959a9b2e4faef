/*
 * Measures text lines with a font opened at one base size and scales the result to the size asked
 * for, keeping measured widths in a cache.
 */
#include "engine/Sdl/SdlTextMeasurer.h"

#include <string>

#include <SDL_ttf.h>

namespace Engine
{
std::shared_ptr<SdlTextMeasurer> SdlTextMeasurer::Open(const char* fontPath)
{
    // SDL_ttf counts its starts, so this one is paired with one TTF_Quit, either on failure below
    // or in the destructor.
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(fontPath, kBaseSize);
    if (!font)
    {
        TTF_Quit();
        return nullptr;
    }
    return std::shared_ptr<SdlTextMeasurer>(new SdlTextMeasurer(font)); // private constructor
}

SdlTextMeasurer::~SdlTextMeasurer()
{
    TTF_CloseFont(_font);
    TTF_Quit();
}

float SdlTextMeasurer::LineWidth(std::string_view utf8, float fontSize) const
{
    if (utf8.empty())
    {
        return 0.0f;
    }
    auto kept = _baseWidths.find(utf8);
    if (kept == _baseWidths.end())
    {
        std::string line(utf8);
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(_font, line.c_str(), &width, &height) != 0)
        {
            return 0.0f;
        }
        if (_baseWidths.size() >= kMaxCachedLines)
        {
            _baseWidths.clear();
        }
        kept = _baseWidths.emplace(std::move(line), width).first;
    }
    return static_cast<float>(kept->second) * fontSize / static_cast<float>(kBaseSize);
}
} // namespace Engine
