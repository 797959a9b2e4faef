#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Rendering/RenderItem.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;
typedef struct _TTF_Font TTF_Font;

namespace Engine
{
class RenderList;

// Draws a render list with an SDL renderer whose logical size is the game's screen: sprites as textures painted
// once by their painters (cached), fills as plain geometry, texts through SDL_ttf with the DejaVu font.
// Blending costs per pixel, so it blends only what shows through: opaque textures and fills are copied. Items
// that have looked the same for a while are kept drawn in a layer texture (when the renderer has target
// textures) and copied in, so only what changes is drawn again each frame. An item may go to the layer ahead of
// items drawn before it only when it overlaps none of them, so every pixel still sees its items in list order.
// SDL's software renderer resamples scaled, flipped, tinted and turned pictures slowly, so on it the sprites are
// resampled here instead, from their pixels kept in memory, and copied pixel for pixel.
class SdlRenderer
{
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Frames an item must have looked the same before the layer takes it.
    static constexpr unsigned kLayerSettleFrames = 30;

    // Who resamples the sprites on a software renderer: this class, or SDL (the picture it matches).
    enum class SoftwareResampling
    {
        Own,
        BySdl
    };

    // screenWidth and screenHeight: the logical size the list's pixels refer to.
    SdlRenderer(SDL_Renderer* renderer, int screenWidth, int screenHeight,
                SoftwareResampling resampling = SoftwareResampling::Own);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the screen (black bars, the clear colour over the game's area) and draws every item in order.
    void Draw(const RenderList& list, const Color& clearColor);
    // As Draw, but draws nothing and answers false when the list and clear colour are the ones drawn last and the
    // target kept them (see Invalidate): the window then need not present the frame again.
    bool DrawIfChanged(const RenderList& list, const Color& clearColor);
    // The target lost what was drawn on it (exposed, resized, reset): the next frame is drawn whole.
    void Invalidate();
    [[nodiscard]] size_t CachedTextureCount() const { return _textures.size(); }

private:
    struct CachedSprite
    {
        SDL_Texture* Texture;
        // No pixel lets anything show through: drawn without blending when its tint is opaque too.
        bool Opaque;
        // The texture's pixels as ABGR8888 words, rows top to bottom, when this class resamples the sprites.
        std::vector<uint32_t> Pixels;
        int Width = 0;
        int Height = 0;
    };

    // One texture rectangle copied onto a logical rectangle, untinted.
    struct SpriteCopy
    {
        SDL_Texture* Texture;
        int SourceX;
        int SourceY;
        int SourceWidth;
        int SourceHeight;
        float X;
        float Y;
        float Width;
        float Height;
        bool Blend;
    };

    // An unturned quad resampled: it depends only on these, so it is kept while it is drawn.
    struct ResampleKey
    {
        const CachedSprite* Sprite;
        int SourceX;
        int SourceY;
        int SourceWidth;
        int SourceHeight;
        int Width;
        int Height;
        int Flip;
        uint32_t Tint;
        bool operator==(const ResampleKey& other) const = default;
    };
    struct ResampleKeyHash
    {
        size_t operator()(const ResampleKey& key) const;
    };
    struct Resampled
    {
        SDL_Texture* Texture;
        unsigned LastUsed;
    };
    struct ScratchTexture
    {
        SDL_Texture* Texture;
        int Width;
        int Height;
    };

    // For each item, the frames in a row it has looked the same (up to kLayerSettleFrames), matching the last
    // frame's items from the start and from the end; all the same answers whether nothing at all changed.
    [[nodiscard]] std::vector<unsigned> UnchangedFrames(const RenderList& list, const Color& clearColor,
                                                        bool& allSame) const;
    void DrawFrame(const RenderList& list, const Color& clearColor, std::vector<unsigned> unchangedFrames);
    void Clear(const Color& clearColor);
    void DrawItems(const std::vector<const RenderItem*>& items);
    // The disjoint pieces (target pixels of the logical size) that cover the item's clip rects.
    [[nodiscard]] std::vector<SDL_Rect> ClipPieces(const RenderItem& item) const;
    // Brings the layer to the clear colour and these items; false when there is no layer to draw in.
    bool UpdateLayer(const std::vector<const RenderItem*>& items, const Color& clearColor);
    void CopyLayer();
    // Screen rectangle (y up) outside which the item leaves every pixel as it was, with a margin for rounding.
    [[nodiscard]] Rect AreaOf(const RenderItem& item);
    // A text item's texture and where it goes on the screen (y down); false when it shows nothing.
    bool PlaceText(const RenderItem& item, SDL_Texture*& texture, SDL_FRect& target);
    const CachedSprite* TextureFor(const RenderItem& item);
    SDL_Texture* TextTexture(const std::string& text, int pixelSize, int& width, int& height);
    TTF_Font* FontFor(int pixelSize);
    void DrawItem(const RenderItem& item);
    void DrawGeometry(const RenderItem& item, const CachedSprite* texture);
    // The copies that draw a sprite item resampled here; false when SDL is to draw it.
    bool PrepareCopies(const RenderItem& item, std::vector<SpriteCopy>& copies);
    void DrawCopies(const std::vector<SpriteCopy>& copies);
    SDL_Texture* ResampledTexture(const ResampleKey& key, const SDL_Color& tint);
    // A streaming texture at least this large, not used yet this frame.
    SDL_Texture* Scratch(int width, int height);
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
    std::unordered_map<std::string, CachedSprite> _textures;
    std::unordered_map<std::string, CachedText> _texts;
    std::map<int, TTF_Font*> _fonts;
    bool _ownResampling = false;
    std::unordered_map<ResampleKey, Resampled, ResampleKeyHash> _resampled;
    std::vector<ScratchTexture> _scratch;
    size_t _scratchUsed = 0;
    std::vector<uint32_t> _resampleBuffer;
    std::vector<SpriteCopy> _copies;
    unsigned _frame = 0;
    bool _fontMissingLogged = false;

    // The last frame drawn, to find what changed; the target's size it was drawn at.
    std::vector<RenderItem> _shown;
    // For each item of _shown, the frames in a row it had looked the same.
    std::vector<unsigned> _unchangedFrames;
    Color _shownClear;
    int _shownWidth = 0;
    int _shownHeight = 0;
    bool _hasShown = false;
    // These items drawn in order over _layerClear, at the target's size, when _layerReady.
    SDL_Texture* _layer = nullptr;
    std::vector<RenderItem> _layered;
    Color _layerClear;
    bool _layerReady = false;
    int _layerWidth = 0;
    int _layerHeight = 0;
};
} // namespace Engine
