#pragma once

#include <memory>

#include "engine/Ui/ITextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine
{
// Measures lines with the DejaVu font through SDL_ttf, at a base size scaled to the requested one.
class SdlTextMeasurer : public ITextMeasurer
{
public:
    static constexpr int kBaseSize = 64;

    // nullptr when the font cannot be opened.
    [[nodiscard]] static std::shared_ptr<SdlTextMeasurer> Open(const char* fontPath);
    ~SdlTextMeasurer() override;
    [[nodiscard]] float LineWidth(std::string_view utf8, float fontSize) const override;

private:
    explicit SdlTextMeasurer(TTF_Font* font) : _font(font) {}
    TTF_Font* _font;
};
} // namespace Engine
