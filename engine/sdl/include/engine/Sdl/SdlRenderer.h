#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine
{
class RenderList;
struct RenderItem;

// Draws a render list with an SDL renderer whose logical size is the game's screen: sprites as textures painted
// once by their painters (cached), fills as plain geometry, texts through SDL_ttf with the DejaVu font.
class SdlRenderer
{
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // screenWidth and screenHeight: the logical size the list's pixels refer to.
    SdlRenderer(SDL_Renderer* renderer, int screenWidth, int screenHeight);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the screen (black bars, the clear colour over the game's area) and draws every item in order.
    void Draw(const RenderList& list, const Color& clearColor);
    [[nodiscard]] size_t CachedTextureCount() const { return _textures.size(); }

private:
    SDL_Texture* TextureFor(const RenderItem& item);
    SDL_Texture* TextTexture(const std::string& text, int pixelSize, int& width, int& height);
    TTF_Font* FontFor(int pixelSize);
    void DrawItem(const RenderItem& item);
    void DrawGeometry(const RenderItem& item, SDL_Texture* texture);
    void DrawText(const RenderItem& item);

    struct CachedText
    {
        SDL_Texture* Texture;
        int Width;
        int Height;
        unsigned LastUsed;
    };

    SDL_Renderer* _renderer;
    int _width;
    int _height;
    std::unordered_map<std::string, SDL_Texture*> _textures;
    std::unordered_map<std::string, CachedText> _texts;
    std::map<int, TTF_Font*> _fonts;
    unsigned _frame = 0;
    bool _fontMissingLogged = false;
};
} // namespace Engine
