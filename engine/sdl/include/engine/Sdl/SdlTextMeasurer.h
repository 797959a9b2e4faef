#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Ui/ITextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine
{
// Measures lines with the DejaVu font through SDL_ttf, at a base size scaled to the requested one. The labels of
// a frame are mostly those of the last one, so base-size widths are kept by line, up to a bound.
class SdlTextMeasurer : public ITextMeasurer
{
public:
    static constexpr int kBaseSize = 64;
    // Past this many kept lines the cache starts again empty.
    static constexpr size_t kMaxCachedLines = 4096;

    // nullptr when the font cannot be opened.
    [[nodiscard]] static std::shared_ptr<SdlTextMeasurer> Open(const char* fontPath);
    ~SdlTextMeasurer() override;
    [[nodiscard]] float LineWidth(std::string_view utf8, float fontSize) const override;

private:
    struct LineHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view line) const { return std::hash<std::string_view>{}(line); }
    };

    explicit SdlTextMeasurer(TTF_Font* font) : _font(font) {}
    TTF_Font* _font;
    // Width in pixels at the base size, by line.
    mutable std::unordered_map<std::string, int, LineHash, std::equal_to<>> _baseWidths;
};
} // namespace Engine
