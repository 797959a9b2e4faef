/*
 * Draws a RenderList through SDL's 2D renderer and redoes as little as it can from frame to frame.
 * Each frame is matched item by item with the last one: items that have looked the same for a
 * while are painted into a layer texture that is copied in one go, and the others are drawn over
 * it. Sprites, texts and resampled pictures are kept as textures, the last two until they go
 * unused. On a software renderer, sprites can be resampled here and then only copied. Items have y
 * up and SDL has y down, so positions are flipped with the screen height.
 */
#include "engine/Sdl/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/Log/Log.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/RenderList.h"

namespace
{
// The parts of a that b does not cover (at most four rectangles), appended to out.
void SubtractRect(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out)
{
    // The right and bottom ends are exclusive. Taking a 4 x 4 square at (2, 2) out of a 10 x 10
    // one at (0, 0) leaves 10 x 2 above, 10 x 4 below, 2 x 4 on the left and 4 x 4 on the right:
    // 84 pixels, none twice.
    const int ax1 = a.x + a.w;
    const int ay1 = a.y + a.h;
    const int bx1 = b.x + b.w;
    const int by1 = b.y + b.h;
    if (a.w <= 0 || a.h <= 0)
    {
        return;
    }
    if (b.w <= 0 || b.h <= 0 || bx1 <= a.x || b.x >= ax1 || by1 <= a.y || b.y >= ay1)
    {
        out.push_back(a);
        return;
    }
    // The pieces above and below take the full width, so the ones at the sides are held to the
    // rows that both rectangles share.
    const int top = std::max(a.y, b.y);
    const int bottom = std::min(ay1, by1);
    if (b.y > a.y)
    {
        out.push_back({a.x, a.y, a.w, b.y - a.y});
    }
    if (by1 < ay1)
    {
        out.push_back({a.x, by1, a.w, ay1 - by1});
    }
    if (b.x > a.x)
    {
        out.push_back({a.x, top, b.x - a.x, bottom - top});
    }
    if (bx1 < ax1)
    {
        out.push_back({bx1, top, ax1 - bx1, bottom - top});
    }
}
} // namespace

namespace Engine
{
namespace
{
// Text textures not drawn for this many frames are freed.
constexpr unsigned kTextCacheFrames = 120;
// Resampled pictures not drawn for this many frames are freed.
constexpr unsigned kResampledCacheFrames = 120;
// Larger pictures are left to SDL rather than held in memory.
constexpr int kMaxResampledPixels = 4096 * 4096;
// Above this many pixels kept (a big picture zooming leaves one size a frame), only this frame's are kept.
constexpr size_t kResampledCachePixels = 8 * 1024 * 1024;

// Frees the textures of the cache's entries not drawn for more than this many frames.
template <typename Cache> void ForgetUnused(Cache& cache, unsigned frame, unsigned frames)
{
    for (auto it = cache.begin(); it != cache.end();)
    {
        // With a limit of 0 only entries used in the current frame stay. The unsigned difference
        // stays right when the frame counter wraps around.
        if (frame - it->second.LastUsed > frames)
        {
            SDL_DestroyTexture(it->second.Texture);
            it = cache.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

Uint8 ToByte(float channel)
{
    // Clamped first, because a float outside the range of Uint8 has no defined conversion. 0.5
    // becomes 128.
    return static_cast<Uint8>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The format of the pictures resampled here: SDL blends it onto its targets more exactly than ARGB8888, whose
// fast blender is up to two steps off (white half over white gives 253).
constexpr Uint32 kResampledFormat = SDL_PIXELFORMAT_ABGR8888;

uint32_t ToResampledFormat(const uint8_t* rgba)
{
    // Alpha goes into the highest byte and red into the lowest: the bytes 11 22 33 44 (hex) become
    // 0x44332211.
    return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[2]) << 16 |
           static_cast<uint32_t>(rgba[1]) << 8 | rgba[0];
}

float Luminance(const Color& c)
{
    // The weights add up to 1, so a grey keeps its value, while pure green becomes 0.59.
    return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
}

// The colour an item is drawn in: its tint, in grey when the item is shown greyed out.
SDL_Color TintOf(const RenderItem& item)
{
    if (!item.Grey)
    {
        return ToSdl(item.Tint);
    }
    // This greys only the tint. The pixels of a sprite are greyed apart, in TextureFor.
    const float grey = Luminance(item.Tint);
    return ToSdl({grey, grey, grey, item.Tint.a});
}

std::string KeyOf(const Sprite& sprite)
{
    // Names everything a sprite's texture is painted from, with alpha written out beside the hex
    // colour. SamePicture compares the same fields, so a new one belongs in both.
    return fmt::format("{}|{}|{}x{}|{}{:.3f}", sprite.Name, sprite.Painter, sprite.Size.x, sprite.Size.y,
                       sprite.BaseColor.ToHexRgb(), sprite.BaseColor.a);
}

bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}

// Whatever the sprite's texture is painted from.
bool SamePicture(const SpritePtr& a, const SpritePtr& b)
{
    // The same object counts as the same picture without a look at its fields, so a sprite must
    // not be altered once it has been shown.
    if (a == b)
    {
        return true;
    }
    return a && b && a->Name == b->Name && a->Painter == b->Painter && Same(a->Size, b->Size) &&
           a->BaseColor == b->BaseColor;
}

// Whether two screen areas share any point; an empty one shares none.
bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so areas that merely touch along an edge do not overlap.
    return a.width > 0.0f && a.height > 0.0f && b.width > 0.0f && b.height > 0.0f && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether two items draw the same pixels (the source object aside).
bool SameLook(const RenderItem& a, const RenderItem& b)
{
    // The simple fields are compared before the quads. Whatever affects an item's pixels has to be
    // compared here: a difference missed would leave the old picture in the window and in the
    // layer. The floats are compared exactly, so the smallest move counts as a change.
    if (a.Kind != b.Kind || !(a.Tint == b.Tint) || a.Grey != b.Grey || a.Clipped != b.Clipped ||
        a.Quads.size() != b.Quads.size() || a.FontSize != b.FontSize || !Same(a.TextAlignment, b.TextAlignment) ||
        !SamePicture(a.Sprite, b.Sprite) || a.Text != b.Text || a.ClipRects != b.ClipRects)
    {
        return false;
    }
    for (size_t i = 0; i < a.Quads.size(); ++i)
    {
        for (size_t corner = 0; corner < 4; ++corner)
        {
            if (!Same(a.Quads[i].Corners[corner], b.Quads[i].Corners[corner]) ||
                !Same(a.Quads[i].Uvs[corner], b.Quads[i].Uvs[corner]))
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int screenWidth, int screenHeight, SoftwareResampling resampling)
    : _renderer(renderer), _width(screenWidth), _height(screenHeight)
{
    // Blending is the resting state of the renderer. Code that turns it off for a fill turns it on
    // again afterwards.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // An accelerated renderer resamples on the GPU for free; only SDL's software one is slow at it.
    SDL_RendererInfo info;
    _ownResampling = resampling == SoftwareResampling::Own && SDL_GetRendererInfo(_renderer, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL_ttf counts its initialisations, so this one pairs with the TTF_Quit in the destructor
    // whatever the application does with its own.
    TTF_Init();
}

// Frees what was made on the renderer, but not the renderer itself, which must still exist at this
// point. The fonts are closed before TTF_Quit.
SdlRenderer::~SdlRenderer()
{
    for (auto& [key, cached] : _textures)
    {
        SDL_DestroyTexture(cached.Texture);
    }
    if (_layer)
    {
        SDL_DestroyTexture(_layer);
    }
    for (auto& [key, text] : _texts)
    {
        SDL_DestroyTexture(text.Texture);
    }
    for (auto& [key, resampled] : _resampled)
    {
        SDL_DestroyTexture(resampled.Texture);
    }
    for (ScratchTexture& scratch : _scratch)
    {
        SDL_DestroyTexture(scratch.Texture);
    }
    for (auto& [size, font] : _fonts)
    {
        if (font)
        {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

// Draws even if nothing changed. The unchanged counts then serve only to choose what goes into the
// layer.
void SdlRenderer::Draw(const RenderList& list, const Color& clearColor)
{
    bool allSame = false;
    DrawFrame(list, clearColor, UnchangedFrames(list, clearColor, allSame));
}

bool SdlRenderer::DrawIfChanged(const RenderList& list, const Color& clearColor)
{
    bool allSame = false;
    std::vector<unsigned> unchangedFrames = UnchangedFrames(list, clearColor, allSame);
    // Nothing is touched on this path, neither the target nor the unchanged counts, so the caller
    // must not present. The counts therefore stand still along with the picture.
    if (allSame)
    {
        return false;
    }
    DrawFrame(list, clearColor, std::move(unchangedFrames));
    return true;
}

void SdlRenderer::Invalidate()
{
    // Without a shown frame, UnchangedFrames counts each item as new, so the next frame is drawn
    // in full. The layer's pixels may be gone as well, so it is repainted from its first item when
    // it is next used.
    _hasShown = false;
    _layerReady = false;
}

// Gives each item the number of frames in a row it has looked the same, up to kLayerSettleFrames,
// and 0 for a new or changed one. Sets allSame when the whole frame would look like the one shown.
std::vector<unsigned> SdlRenderer::UnchangedFrames(const RenderList& list, const Color& clearColor, bool& allSame) const
{
    const auto& items = list.Items();
    std::vector<unsigned> frames(items.size(), 0);
    allSame = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // Another clear colour or output size affects the whole picture, so no item counts as
    // unchanged.
    if (!_hasShown || !(clearColor == _shownClear) || width != _shownWidth || height != _shownHeight)
    {
        return frames;
    }
    // Each item is looked for in the last frame from where the one before it was found, a little way ahead, so
    // items that came, went or changed leave the match of the others in place.
    constexpr size_t kLookAhead = 64;
    allSame = items.size() == _shown.size();
    size_t next = 0;
    for (size_t index = 0; index < items.size(); ++index)
    {
        // If the last frame was A B C D and this one is A C D, A is found at 0, C at 2 and D at 3,
        // and only B is passed over. An item that is not found leaves next where it was, so those
        // after it can still match.
        const size_t end = std::min(_shown.size(), next + kLookAhead);
        for (size_t at = next; at < end; ++at)
        {
            if (SameLook(items[index], _shown[at]))
            {
                // _unchangedFrames runs parallel to _shown, so the count of the matching item is
                // carried over and raised by one.
                frames[index] = std::min(_unchangedFrames[at] + 1, kLayerSettleFrames);
                next = at + 1;
                break;
            }
        }
        // Each item must be found at its own index, so a change of order is a change too. An empty
        // list after an empty frame counts as the same.
        allSame = allSame && frames[index] > 0 && next == index + 1;
    }
    return frames;
}

void SdlRenderer::DrawFrame(const RenderList& list, const Color& clearColor, std::vector<unsigned> unchangedFrames)
{
    // The new frame number stamps the cached textures used from here on. The scratch textures of
    // the last frame are free again, so handing them out restarts at the first.
    ++_frame;
    _scratchUsed = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    const auto& items = list.Items();
    // The layer takes the items that have looked the same for a while and overlap no item left out before them.
    std::vector<const RenderItem*> layered;
    std::vector<const RenderItem*> onTop;
    std::vector<Rect> onTopAreas;
    for (size_t index = 0; index < items.size(); ++index)
    {
        const Rect area = AreaOf(items[index]);
        const bool settled = unchangedFrames[index] >= kLayerSettleFrames;
        // The layer ends up under everything in onTop. A settled item that overlaps an earlier
        // moving one has to be drawn over it, so it goes on top too, and its own area then holds
        // back settled items that come later.
        if (settled &&
            std::none_of(onTopAreas.begin(), onTopAreas.end(), [&](const Rect& other) { return Overlap(area, other); }))
        {
            layered.push_back(&items[index]);
            continue;
        }
        onTop.push_back(&items[index]);
        onTopAreas.push_back(area);
    }
    // The layer covers the whole target, background and bars included, so no Clear is needed
    // before the copy. If it cannot be made or drawn on, everything is drawn in list order
    // instead.
    if (!layered.empty() && UpdateLayer(layered, clearColor))
    {
        CopyLayer();
        DrawItems(onTop);
    }
    else
    {
        std::vector<const RenderItem*> all;
        all.reserve(items.size());
        for (const RenderItem& item : items)
        {
            all.push_back(&item);
        }
        Clear(clearColor);
        DrawItems(all);
    }
    // Kept as a copy to match the next frame against. The items, their counts, the clear colour
    // and the size must all describe the same frame.
    _shown = items;
    _unchangedFrames = std::move(unchangedFrames);
    _shownClear = clearColor;
    SDL_GetRendererOutputSize(_renderer, &_shownWidth, &_shownHeight);
    _hasShown = true;
    // AreaOf asks for each text's texture every frame, so texts resting in the layer stay cached.
    // Resampled pictures in the layer are not asked for and do run out, but the layer holds their
    // pixels, and they are made again if it is repainted.
    ForgetUnused(_texts, _frame, kTextCacheFrames);
    ForgetUnused(_resampled, _frame, kResampledCacheFrames);
    size_t kept = 0;
    for (const auto& [key, resampled] : _resampled)
    {
        kept += static_cast<size_t>(key.Width) * static_cast<size_t>(key.Height);
    }
    // At four bytes a pixel the bound comes to 32 MB.
    if (kept > kResampledCachePixels)
    {
        ForgetUnused(_resampled, _frame, 0);
    }
}

void SdlRenderer::Clear(const Color& clearColor)
{
    const SDL_Color clear = ToSdl(clearColor);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Rect viewport;
    SDL_RenderGetViewport(_renderer, &viewport);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    // The game's area fills the target: one clear in its colour. Otherwise black bars around it.
    const bool bars = viewport.x != 0 || viewport.y != 0 || static_cast<float>(viewport.w) * scaleX < width ||
                      static_cast<float>(viewport.h) * scaleY < height;
    // With a 540 x 960 screen in a 1080 x 960 target the viewport starts at x 270, so there are
    // bars. The alpha of the clear colour is ignored in both cases.
    if (!bars)
    {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(_renderer);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // SDL_RenderClear ignores the viewport and blackens the whole target. The rectangle after it
    // goes through the viewport and covers just the game's area.
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    const SDL_Rect screen{0, 0, _width, _height};
    SDL_RenderFillRect(_renderer, &screen);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawItems(const std::vector<const RenderItem*>& items)
{
    for (const RenderItem* drawn : items)
    {
        const RenderItem& item = *drawn;
        // A sprite resampled here is resampled once, then copied into each clip piece.
        _copies.clear();
        // False means that this item has to go through SDL's own drawing. When it is true, an
        // empty list of copies simply draws nothing.
        const bool copied = PrepareCopies(item, _copies);
        if (!item.Clipped)
        {
            copied ? DrawCopies(_copies) : DrawItem(item);
            continue;
        }
        // A clipped item without clip rectangles gets no pieces and is not drawn.
        for (const SDL_Rect& rect : ClipPieces(item))
        {
            SDL_RenderSetClipRect(_renderer, &rect);
            copied ? DrawCopies(_copies) : DrawItem(item);
        }
        // The clip belongs to the renderer, so left in place it would cut the next item too.
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

std::vector<SDL_Rect> SdlRenderer::ClipPieces(const RenderItem& item) const
{
    // The union is cut into disjoint pieces, so a see-through item is drawn once where clip rects overlap.
    std::vector<SDL_Rect> pieces;
    for (const Rect& clip : item.ClipRects)
    {
        // The edges are rounded outwards to whole pixels and y is flipped: on a screen 960 high, a
        // clip at y 100 with height 50 covers the rows 810 to 860.
        const int x0 = static_cast<int>(std::floor(clip.x));
        const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
        const int top = static_cast<int>(std::floor(static_cast<float>(_height) - (clip.y + clip.height)));
        const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - clip.y));
        std::vector<SDL_Rect> fresh{SDL_Rect{x0, top, x1 - x0, bottom - top}};
        // What earlier rectangles already cover is cut out of the new one, so a rectangle listed
        // twice adds nothing the second time.
        for (const SDL_Rect& taken : pieces)
        {
            std::vector<SDL_Rect> left;
            for (const SDL_Rect& piece : fresh)
            {
                SubtractRect(piece, taken, left);
            }
            fresh = std::move(left);
        }
        for (const SDL_Rect& piece : fresh)
        {
            if (piece.w > 0 && piece.h > 0)
            {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

// Makes the layer show exactly these items over the clear colour, with as little drawing as
// possible. False means that the layer cannot be used and the caller must draw everything itself.
bool SdlRenderer::UpdateLayer(const std::vector<const RenderItem*>& items, const Color& clearColor)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    if (!_layer || width != _layerWidth || height != _layerHeight)
    {
        if (_layer)
        {
            SDL_DestroyTexture(_layer);
            _layer = nullptr;
        }
        // A new texture holds nothing yet, so it may not be taken for the old layer's picture.
        _layerReady = false;
        if (!SDL_RenderTargetSupported(_renderer) || width <= 0 || height <= 0)
        {
            return false;
        }
        SDL_Window* window = SDL_RenderGetWindow(_renderer);
        // The offscreen targets are ARGB8888 surfaces; a window's layer takes the window's format.
        const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
        _layer = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_layer)
        {
            return false;
        }
        _layerWidth = width;
        _layerHeight = height;
    }
    // What the layer holds must be where these items start; then only the ones after it are drawn on it.
    size_t kept = 0;
    if (_layerReady && clearColor == _layerClear)
    {
        while (kept < std::min(items.size(), _layered.size()) && SameLook(*items[kept], _layered[kept]))
        {
            ++kept;
        }
    }
    // An item cannot be taken off the layer again. With A B C on it, a wish for A B C D keeps
    // three and draws only D, while A C matches just A, so the layer is cleared and both are
    // painted anew.
    if (kept < _layered.size())
    {
        _layerReady = false;
        kept = 0;
    }
    if (_layerReady && kept == items.size())
    {
        return true;
    }
    // Read while the frame's own target is still set, to give the layer the same logical size
    // below.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(_renderer, &logicalWidth, &logicalHeight);
    if (SDL_SetRenderTarget(_renderer, _layer) != 0)
    {
        return false;
    }
    // The layer is as large as the target, so the same logical size maps the game's pixels to the same pixels.
    SDL_RenderSetLogicalSize(_renderer, logicalWidth, logicalHeight);
    if (!_layerReady)
    {
        Clear(clearColor);
        // The record of the layer's contents is emptied together with its pixels.
        _layered.clear();
    }
    const std::vector<const RenderItem*> added(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    DrawItems(added);
    // Back to the normal target, or the rest of the frame would be drawn into the layer.
    SDL_SetRenderTarget(_renderer, nullptr);
    for (const RenderItem* item : added)
    {
        // Stored as copies, because the pointers lead into the caller's list, which is rebuilt for
        // the next frame.
        _layered.push_back(*item);
    }
    _layerClear = clearColor;
    _layerReady = true;
    return true;
}

void SdlRenderer::CopyLayer()
{
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(_renderer, &logicalWidth, &logicalHeight);
    // Pixel for pixel over the whole target, bars included.
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetScale(_renderer, 1.0f, 1.0f);
    // The layer overwrites the target without blending, so nothing of what was there shows
    // through.
    SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, _layer, nullptr, nullptr);
    // Puts the game's scale and bars back, which the items drawn on top rely on.
    SDL_RenderSetLogicalSize(_renderer, logicalWidth, logicalHeight);
}

void SdlRenderer::DrawItem(const RenderItem& item)
{
    switch (item.Kind)
    {
    case RenderItemKind::Sprite:
        // TextureFor gives null for an item without a sprite or with a failed texture. Such an
        // item is then filled with its plain tint, like a Fill.
        DrawGeometry(item, TextureFor(item));
        break;
    case RenderItemKind::Fill:
        DrawGeometry(item, nullptr);
        break;
    case RenderItemKind::Text:
        DrawText(item);
        break;
    }
}

const SdlRenderer::CachedSprite* SdlRenderer::TextureFor(const RenderItem& item)
{
    if (!item.Sprite)
    {
        return nullptr;
    }
    // The grey version is an entry of its own, so a sprite can be shown in colour and in grey
    // within one frame.
    const std::string key = KeyOf(*item.Sprite) + (item.Grey ? "|grey" : "");
    if (auto it = _textures.find(key); it != _textures.end())
    {
        // A failed texture stays in the cache as null, so it is painted and logged only once.
        return it->second.Texture ? &it->second : nullptr;
    }
    PixelCanvas canvas = PainterRegistry::Paint(*item.Sprite);
    // A texture's colour modulation can only multiply the channels, not mix them, so the grey has
    // to be worked into the pixels.
    if (item.Grey)
    {
        for (int y = 0; y < canvas.Height(); ++y)
        {
            for (int x = 0; x < canvas.Width(); ++x)
            {
                const Color c = canvas.GetPixel(x, y);
                const float grey = Luminance(c);
                canvas.SetPixel(x, y, {grey, grey, grey, c.a});
            }
        }
    }
    bool opaque = true;
    const auto& pixels = canvas.Pixels();
    // Looks at each fourth byte, the alpha, and stops at the first that is not 255. An opaque
    // picture can later be copied without blending.
    for (size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4)
    {
        opaque = pixels[alpha] == 255;
    }
    // The surface only points at the canvas's pixels, so the canvas must outlive it. The texture
    // made from it has its own copy.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.Pixels().data()), canvas.Width(),
                                           canvas.Height(), 32, canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture)
    {
        Log::ErrorF("Could not make a texture for sprite '{}': {}", item.Sprite->Name, SDL_GetError());
    }
    // ResampleKey uses this entry's address to tell sprites apart, so the entry has to stay in
    // place as long as pictures resampled from it are kept.
    CachedSprite& cached = _textures[key];
    cached = {texture, opaque, {}, 0, 0};
    // The pixels stay in main memory only for resampling here. Without them PrepareCopies leaves
    // the sprite to SDL.
    if (texture && _ownResampling)
    {
        cached.Width = canvas.Width();
        cached.Height = canvas.Height();
        cached.Pixels.resize(pixels.size() / 4);
        for (size_t at = 0; at < cached.Pixels.size(); ++at)
        {
            cached.Pixels[at] = ToResampledFormat(&pixels[at * 4]);
        }
    }
    return texture ? &cached : nullptr;
}

namespace
{
bool Near(float a, float b)
{
    // Used for positions in pixels and for texture coordinates alike, so a difference of a
    // thousandth counts as none.
    return std::fabs(a - b) < 1e-3f;
}

// An unturned quad with an unturned texture rectangle: it can go through the (much faster) copy path.
bool IsAxisAligned(const RenderQuad& q)
{
    // The corners run around the quad: 0 and 1 share one horizontal edge, 2 and 3 the other. A
    // mirrored quad still passes and is drawn with a flip, while one turned by a quarter does not.
    const auto& c = q.Corners;
    const auto& uv = q.Uvs;
    return Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) &&
           Near(uv[0].y, uv[1].y) && Near(uv[2].y, uv[3].y) && Near(uv[0].x, uv[3].x) && Near(uv[1].x, uv[2].x);
}

// An unturned quad as SDL copies it: the logical target (y down), the texture rectangle and the flips.
void UnturnedCopy(const RenderQuad& quad, float screenHeight, int textureWidth, int textureHeight, SDL_FRect& target,
                  SDL_Rect& source, int& flip)
{
    const auto& c = quad.Corners;
    const auto& uv = quad.Uvs;
    // SDL wants the top left corner, and the top edge is the larger y here: a quad from y 100 to
    // 150 on a screen 960 high gets y 810 and height 50.
    target = {std::min(c[0].x, c[1].x), screenHeight - std::max(c[0].y, c[3].y), std::fabs(c[1].x - c[0].x),
              std::fabs(c[3].y - c[0].y)};
    const float u0 = std::min(uv[0].x, uv[1].x);
    const float u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y);
    const float v1 = std::max(uv[0].y, uv[3].y);
    // Rounded to whole texels: u from 0.25 to 0.75 of a texture 64 wide gives x 16 and width 32.
    source = {static_cast<int>(std::nearbyint(u0 * static_cast<float>(textureWidth))),
              static_cast<int>(std::nearbyint(v0 * static_cast<float>(textureHeight))),
              static_cast<int>(std::nearbyint((u1 - u0) * static_cast<float>(textureWidth))),
              static_cast<int>(std::nearbyint((v1 - v0) * static_cast<float>(textureHeight)))};
    flip = SDL_FLIP_NONE;
    // The product is negative when x and u run in opposite directions, which means mirrored.
    if ((c[1].x - c[0].x) * (uv[1].x - uv[0].x) < 0.0f)
    {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    // The v coordinates grow downwards and y grows upwards, so their difference is taken the other
    // way round than for x.
    if ((c[3].y - c[0].y) * (uv[0].y - uv[3].y) < 0.0f)
    {
        flip |= SDL_FLIP_VERTICAL;
    }
}

bool IsWhite(const SDL_Color& c)
{
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

// A pixel times a tint, rounded down per channel as SDL's blitters modulate.
uint32_t Modulate(uint32_t pixel, const SDL_Color& tint)
{
    // For example, a channel of 200 under a tint of 128 gives 200 * 128 / 255 = 100.
    const uint32_t a = (pixel >> 24) * tint.a / 255;
    const uint32_t b = (pixel >> 16 & 255) * tint.b / 255;
    const uint32_t g = (pixel >> 8 & 255) * tint.g / 255;
    const uint32_t r = (pixel & 255) * tint.r / 255;
    return a << 24 | b << 16 | g << 8 | r;
}

// The logical coordinate SDL's software renderer puts on this target pixel: it scales and then truncates
// (toward zero), so the pixel's middle maps back to the pixel whatever the viewport's offset.
float ToLogical(int pixel, float scale)
{
    // Pixel 3 at a scale of 2 becomes 1.75, which scales back to 3.5 and truncates to 3. Widths
    // and heights go through it as well and come back whole in the same way.
    return (static_cast<float>(pixel) + (pixel < 0 ? -0.5f : 0.5f)) / scale;
}

// Nearest sampling as SDL's scaled blits do it (16.16 steps from half a step in), then mirrored, into a
// width x height picture.
void ResampleUnturned(const uint32_t* pixels, int pitch, const SDL_Rect& source, int width, int height, bool flipX,
                      bool flipY, const SDL_Color& tint, uint32_t* out)
{
    std::vector<int> columns(static_cast<size_t>(width));
    // Four texels over eight pixels give a step of 32768 and a start of 16384, so the pixels take
    // texels 0 0 1 1 2 2 3 3. The width and height must be above zero, and the source's sides
    // below 32768 for the shift to fit an int.
    const int stepX = (source.w << 16) / width;
    const int stepY = (source.h << 16) / height;
    for (int x = 0, at = stepX / 2; x < width; ++x, at += stepX)
    {
        // The source column of each output pixel is worked out once and used for all the rows.
        // Mirroring only changes which output pixel a column goes to.
        columns[static_cast<size_t>(flipX ? width - 1 - x : x)] = source.x + (at >> 16);
    }
    const bool white = IsWhite(tint);
    for (int y = 0, at = stepY / 2; y < height; ++y, at += stepY)
    {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(source.y + (at >> 16)) * pitch;
        uint32_t* target = out + static_cast<ptrdiff_t>(flipY ? height - 1 - y : y) * width;
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = row[columns[static_cast<size_t>(x)]];
            target[x] = white ? pixel : Modulate(pixel, tint);
        }
    }
}

// A turned quad's corners in target pixels (x, y) with their texture coordinates in texels (u, v).
struct TurnedQuad
{
    std::array<double, 4> X;
    std::array<double, 4> Y;
    std::array<double, 4> U;
    std::array<double, 4> V;
};

// std::floor and std::ceil to an int, without a library call a row.
int FloorToInt(double value)
{
    // The cast cuts towards zero, which is too high for negative fractions: -1.5 gives -1 and is
    // lowered to -2. The value must fit an int.
    const auto truncated = static_cast<int>(value);
    return truncated - (value < truncated ? 1 : 0);
}

int CeilToInt(double value)
{
    // The mirror image of FloorToInt: 1.2 is cut to 1 and raised to 2, while -1.5 is already right
    // at -1.
    const auto truncated = static_cast<int>(value);
    return truncated + (value > truncated ? 1 : 0);
}

// Samples the texture at every pixel middle inside the quad, nearest texel, into the picture whose top left pixel
// is at origin; pixels outside are left alone. It is drawn as SDL draws it: two triangles, 0-1-2 and 0-2-3.
void ResampleTurned(const uint32_t* pixels, int textureWidth, int textureHeight, const TurnedQuad& quad,
                    const SDL_Color& tint, int originX, int originY, int width, int height, uint32_t* out, int pitch)
{
    const auto& x = quad.X;
    const auto& y = quad.Y;
    const bool white = IsWhite(tint);
    for (const auto& triangle : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}})
    {
        const auto [a, b, c] = triangle;
        // Twice the triangle's area, negative for one of the two windings. At zero the corners lie
        // on one line, there is nothing to fill, and the weights would divide by zero.
        const double area = (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]);
        if (area == 0.0)
        {
            continue;
        }
        // The triangle's bounds as columns and rows of the output picture, cut to its size so that
        // no write falls outside it.
        const int left = std::max(0, FloorToInt(std::min({x[a], x[b], x[c]})) - originX);
        const int right = std::min(width, CeilToInt(std::max({x[a], x[b], x[c]})) - originX);
        const int top = std::max(0, FloorToInt(std::min({y[a], y[b], y[c]})) - originY);
        const int bottom = std::min(height, CeilToInt(std::max({y[a], y[b], y[c]})) - originY);
        // Each corner's weight at a point is the edge across from it over the area, so the sign of the winding
        // drops out and a point is inside where no weight is below zero. The weights, and with them the texture
        // coordinates, grow by a constant step a pixel right and a pixel down.
        const double startX = originX + left + 0.5;
        const double startY = originY + top + 0.5;
        std::array<double, 3> start{};
        std::array<double, 3> stepX{};
        std::array<double, 3> stepY{};
        std::array<double, 3> perStepX{};
        const std::array<int, 3> corners{a, b, c};
        for (size_t i = 0; i < 3; ++i)
        {
            const int from = corners[(i + 1) % 3];
            const int to = corners[(i + 2) % 3];
            // The weight of a corner is 1 at that corner and 0 along the edge across from it. The
            // three add up to 1, so along gives the value blended between the corners.
            start[i] = ((x[to] - x[from]) * (startY - y[from]) - (y[to] - y[from]) * (startX - x[from])) / area;
            stepX[i] = -(y[to] - y[from]) / area;
            stepY[i] = (x[to] - x[from]) / area;
            // A zero stands for an edge that runs along the row and is never crossed within it.
            perStepX[i] = stepX[i] == 0.0 ? 0.0 : 1.0 / stepX[i];
        }
        auto along = [&](const std::array<double, 4>& values, const std::array<double, 3>& weights)
        { return weights[0] * values[a] + weights[1] * values[b] + weights[2] * values[c]; };
        // Texture coordinates in 16.16 fixed point.
        constexpr double kOne = 65536.0;
        // The weights' steps put through the same blend give the texture step for one pixel to the
        // right.
        const auto du = static_cast<int32_t>(std::nearbyint(along(quad.U, stepX) * kOne));
        const auto dv = static_cast<int32_t>(std::nearbyint(along(quad.V, stepX) * kOne));
        for (int row = top; row < bottom; ++row)
        {
            // Each row is worked out from the start, not from the row above, so rounding errors do
            // not add up down the picture.
            const double down = row - top;
            const std::array<double, 3> weights{start[0] + stepY[0] * down, start[1] + stepY[1] * down,
                                                start[2] + stepY[2] * down};
            // The run of the row's pixels inside. A hair below zero counts, so no pixel on the edge the two
            // triangles share is left out.
            constexpr double kHair = 1e-9;
            int first = left;
            int last = right - 1;
            for (size_t i = 0; i < 3; ++i)
            {
                if (stepX[i] == 0.0)
                {
                    // This weight is the same along the whole row, so the row is either untouched
                    // by it or emptied by setting last below first.
                    last = weights[i] < -kHair ? first - 1 : last;
                    continue;
                }
                // Solves for the pixel where the weight crosses zero: from -0.5 with a step of
                // 0.25 that is 2 pixels on. A rising weight bounds the run on the left, a falling
                // one on the right. The clamp keeps nearly level edges within the range of an int.
                const double edge = left + std::clamp((-kHair - weights[i]) * perStepX[i], -1e6, 1e6);
                if (stepX[i] > 0.0)
                {
                    first = std::max(first, CeilToInt(edge));
                }
                else
                {
                    last = std::min(last, FloorToInt(edge));
                }
            }
            if (last < first)
            {
                continue;
            }
            // The run may start some pixels into the row, so the texture position is moved on by
            // as many steps.
            const double skipped = first - left;
            auto u = static_cast<int32_t>(FloorToInt((along(quad.U, weights) + along(quad.U, stepX) * skipped) * kOne));
            auto v = static_cast<int32_t>(FloorToInt((along(quad.V, weights) + along(quad.V, stepX) * skipped) * kOne));
            uint32_t* target = out + static_cast<ptrdiff_t>(row) * pitch;
            // The coordinates change evenly, so if both ends of the run lie on the texture,
            // everything between them does too.
            const int32_t uLast = u + du * (last - first);
            const int32_t vLast = v + dv * (last - first);
            // Most runs stay on the texture all along and need no clamping.
            if (white && std::min(u, uLast) >= 0 && std::max(u, uLast) >> 16 < textureWidth &&
                std::min(v, vLast) >= 0 && std::max(v, vLast) >> 16 < textureHeight)
            {
                for (int column = first; column <= last; ++column, u += du, v += dv)
                {
                    target[column] = pixels[static_cast<ptrdiff_t>(v >> 16) * textureWidth + (u >> 16)];
                }
                continue;
            }
            for (int column = first; column <= last; ++column, u += du, v += dv)
            {
                // A run that leaves the texture repeats its border texel.
                const int tx = std::clamp(u >> 16, 0, textureWidth - 1);
                const int ty = std::clamp(v >> 16, 0, textureHeight - 1);
                const uint32_t pixel = pixels[static_cast<ptrdiff_t>(ty) * textureWidth + tx];
                target[column] = white ? pixel : Modulate(pixel, tint);
            }
        }
    }
}
} // namespace

// Draws the item's quads through SDL. Unturned ones are copied or filled at once, while turned
// ones are gathered and drawn in one call at the end, after the unturned ones of the same item. A
// null cached means a fill in the tint.
void SdlRenderer::DrawGeometry(const RenderItem& item, const CachedSprite* cached)
{
    if (item.Quads.empty())
    {
        return;
    }
    const SDL_Color color = TintOf(item);
    const float height = static_cast<float>(_height);
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Texture* texture = cached ? cached->Texture : nullptr;
    // Nothing shows through an opaque picture in an opaque tint: a copy gives the blend's pixels.
    const bool opaque = color.a == 255 && (!texture || cached->Opaque);
    if (texture)
    {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        // The tint goes in as modulation. It stays on the shared texture afterwards, so each use
        // has to set its own.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    else
    {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const RenderQuad& quad : item.Quads)
    {
        if (IsAxisAligned(quad))
        {
            SDL_FRect target;
            SDL_Rect source;
            int flip = SDL_FLIP_NONE;
            UnturnedCopy(quad, height, textureWidth, textureHeight, target, source, flip);
            if (!texture)
            {
                SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderFillRectF(_renderer, &target);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                continue;
            }
            // A strip of texture so thin that it rounds to no texels draws nothing.
            if (source.w <= 0 || source.h <= 0)
            {
                continue;
            }
            if (flip == SDL_FLIP_NONE)
            {
                SDL_RenderCopyF(_renderer, texture, &source, &target);
            }
            else
            {
                SDL_RenderCopyExF(_renderer, texture, &source, &target, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            continue;
        }
        const int base = static_cast<int>(vertices.size());
        for (size_t i = 0; i < 4; ++i)
        {
            SDL_Vertex v;
            v.position = {quad.Corners[i].x, height - quad.Corners[i].y};
            v.color = color;
            v.tex_coord = {quad.Uvs[i].x, quad.Uvs[i].y};
            vertices.push_back(v);
        }
        for (int index : {0, 1, 2, 0, 2, 3})
        {
            // Both triangles share the corners 0 and 2. For the second turned quad base is 4,
            // which gives 4 5 6 and 4 6 7.
            indices.push_back(base + index);
        }
    }
    if (!vertices.empty())
    {
        if (texture)
        {
            // Geometry carries its colour per vertex, and is always blended.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
}

size_t SdlRenderer::ResampleKeyHash::operator()(const ResampleKey& key) const
{
    size_t hash = std::hash<const void*>()(key.Sprite);
    for (const int part : {key.SourceX, key.SourceY, key.SourceWidth, key.SourceHeight, key.Width, key.Height, key.Flip,
                           static_cast<int>(key.Tint)})
    {
        // The multiplication between the parts makes their order count, so 10 x 20 and 20 x 10
        // normally get different hashes.
        hash = hash * 1000003u ^ std::hash<int>()(part);
    }
    return hash;
}

// Turns a sprite item into plain one-to-one copies, with the scaling, turning and tinting already
// done here. When it returns false, copies may be partly filled and must not be drawn, and
// DrawItem takes the whole item. Quads that would show nothing are left out.
bool SdlRenderer::PrepareCopies(const RenderItem& item, std::vector<SpriteCopy>& copies)
{
    if (!_ownResampling || item.Kind != RenderItemKind::Sprite || item.Quads.empty())
    {
        return false;
    }
    const CachedSprite* cached = TextureFor(item);
    if (!cached || cached->Pixels.empty())
    {
        return false;
    }
    const SDL_Color color = TintOf(item);
    const bool opaque = color.a == 255 && cached->Opaque;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // The scale of the current target. The layer has the size and logical size of the frame's
    // target, so a picture resampled for one fits the other.
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    const float height = static_cast<float>(_height);
    for (const RenderQuad& quad : item.Quads)
    {
        if (IsAxisAligned(quad))
        {
            SDL_FRect target;
            SDL_Rect source;
            int flip = SDL_FLIP_NONE;
            UnturnedCopy(quad, height, cached->Width, cached->Height, target, source, flip);
            // SDL takes the part of the source inside the texture, stretched over the whole target.
            const SDL_Rect bounds{0, 0, cached->Width, cached->Height};
            if (source.w <= 0 || source.h <= 0 || !SDL_IntersectRect(&source, &bounds, &source))
            {
                continue;
            }
            // Where SDL's software renderer puts the target: scaled, then each of these truncated.
            const int left = static_cast<int>(target.x * scaleX);
            const int top = static_cast<int>(target.y * scaleY);
            const int width = static_cast<int>(target.w * scaleX);
            const int tall = static_cast<int>(target.h * scaleY);
            if (width <= 0 || tall <= 0)
            {
                continue;
            }
            if (flip == SDL_FLIP_NONE && IsWhite(color) && width == source.w && tall == source.h)
            {
                // SDL copies this one pixel for pixel already.
                copies.push_back({cached->Texture, source.x, source.y, source.w, source.h, target.x, target.y, target.w,
                                  target.h, !opaque});
                continue;
            }
            // Multiplied as long long, since the product of two large sides can overflow an int.
            if (static_cast<long long>(width) * tall > kMaxResampledPixels)
            {
                return false;
            }
            // The key holds the size in target pixels but no position, so a sprite that only moves
            // keeps using the same texture. The tint is part of it because it is worked into the
            // pixels.
            const ResampleKey key{cached,
                                  source.x,
                                  source.y,
                                  source.w,
                                  source.h,
                                  width,
                                  tall,
                                  flip,
                                  static_cast<uint32_t>(color.r) << 24 | static_cast<uint32_t>(color.g) << 16 |
                                      static_cast<uint32_t>(color.b) << 8 | color.a};
            SDL_Texture* texture = ResampledTexture(key, color);
            if (!texture)
            {
                return false;
            }
            // The texture already has its final size, and ToLogical picks numbers that SDL
            // truncates to exactly these pixels, so nothing is scaled again.
            copies.push_back({texture, 0, 0, width, tall, ToLogical(left, scaleX), ToLogical(top, scaleY),
                              ToLogical(width, scaleX), ToLogical(tall, scaleY), !opaque});
            continue;
        }
        // As SDL's software renderer draws geometry: corners truncated to whole pixels, and texture coordinates
        // spanning the texels from the first to the last one's left (top) side.
        TurnedQuad turned;
        for (size_t i = 0; i < 4; ++i)
        {
            turned.X[i] = static_cast<int>(quad.Corners[i].x * scaleX);
            turned.Y[i] = static_cast<int>((height - quad.Corners[i].y) * scaleY);
            turned.U[i] = static_cast<double>(quad.Uvs[i].x) * (cached->Width - 1);
            turned.V[i] = static_cast<double>(quad.Uvs[i].y) * (cached->Height - 1);
        }
        // The quad's pixel bounds, within the screen's.
        const auto [minX, maxX] = std::minmax_element(turned.X.begin(), turned.X.end());
        const auto [minY, maxY] = std::minmax_element(turned.Y.begin(), turned.Y.end());
        // Only the part within the game's screen is sampled, so a large turned picture that is
        // mostly outside costs little.
        const int left = std::max(0, static_cast<int>(std::floor(*minX)));
        const int top = std::max(0, static_cast<int>(std::floor(*minY)));
        const int right = std::min(static_cast<int>(std::ceil(*maxX)),
                                   static_cast<int>(std::ceil(static_cast<float>(_width) * scaleX)));
        const int bottom = std::min(static_cast<int>(std::ceil(*maxY)),
                                    static_cast<int>(std::ceil(static_cast<float>(_height) * scaleY)));
        if (right <= left || bottom <= top)
        {
            continue;
        }
        const int width = right - left;
        const int tall = bottom - top;
        if (static_cast<long long>(width) * tall > kMaxResampledPixels)
        {
            return false;
        }
        SDL_Texture* scratch = Scratch(width, tall);
        const SDL_Rect area{0, 0, width, tall};
        void* locked = nullptr;
        int pitch = 0;
        if (!scratch || SDL_LockTexture(scratch, &area, &locked, &pitch) != 0)
        {
            return false;
        }
        auto* out = static_cast<uint32_t*>(locked);
        // The pitch is in bytes and may be wider than the picture, so rows are stepped by it, in
        // whole pixels.
        const int pitchWords = pitch / 4;
        for (int row = 0; row < tall; ++row)
        {
            // A locked texture does not promise its old contents, and ResampleTurned leaves the
            // pixels outside the quad alone, so they are made transparent first.
            std::fill_n(out + static_cast<ptrdiff_t>(row) * pitchWords, width, 0u);
        }
        ResampleTurned(cached->Pixels.data(), cached->Width, cached->Height, turned, color, left, top, width, tall, out,
                       pitchWords);
        SDL_UnlockTexture(scratch);
        // Blended even for an opaque sprite, because the corners around the turned quad are
        // transparent.
        copies.push_back({scratch, 0, 0, width, tall, ToLogical(left, scaleX), ToLogical(top, scaleY),
                          ToLogical(width, scaleX), ToLogical(tall, scaleY), true});
    }
    return true;
}

void SdlRenderer::DrawCopies(const std::vector<SpriteCopy>& copies)
{
    for (const SpriteCopy& copy : copies)
    {
        const SDL_Rect source{copy.SourceX, copy.SourceY, copy.SourceWidth, copy.SourceHeight};
        const SDL_FRect target{copy.X, copy.Y, copy.Width, copy.Height};
        // The tint is already in the pixels or is white. A sprite's own texture may still carry
        // the modulation of an earlier draw, so it is reset.
        SDL_SetTextureColorMod(copy.Texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(copy.Texture, 255);
        SDL_SetTextureBlendMode(copy.Texture, copy.Blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(_renderer, copy.Texture, &source, &target);
    }
}

SDL_Texture* SdlRenderer::ResampledTexture(const ResampleKey& key, const SDL_Color& tint)
{
    if (auto it = _resampled.find(key); it != _resampled.end())
    {
        // Marks the picture as used in this frame, which keeps ForgetUnused from freeing it.
        it->second.LastUsed = _frame;
        return it->second.Texture;
    }
    _resampleBuffer.resize(static_cast<size_t>(key.Width) * static_cast<size_t>(key.Height));
    ResampleUnturned(key.Sprite->Pixels.data(), key.Sprite->Width,
                     {key.SourceX, key.SourceY, key.SourceWidth, key.SourceHeight}, key.Width, key.Height,
                     (key.Flip & SDL_FLIP_HORIZONTAL) != 0, (key.Flip & SDL_FLIP_VERTICAL) != 0, tint,
                     _resampleBuffer.data());
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kResampledFormat, SDL_TEXTUREACCESS_STATIC, key.Width, key.Height);
    // A failure is not kept: PrepareCopies hands the item to SDL, and the next draw tries again.
    if (!texture)
    {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, _resampleBuffer.data(), key.Width * 4);
    _resampled[key] = {texture, _frame};
    return texture;
}

// Lends out the next texture of a pool, at least as large as asked for, until the next frame
// begins. An item's quads are all prepared before the first is copied, so each turned quad needs a
// texture of its own.
SDL_Texture* SdlRenderer::Scratch(int width, int height)
{
    if (_scratchUsed == _scratch.size())
    {
        _scratch.push_back({nullptr, 0, 0});
    }
    ScratchTexture& scratch = _scratch[_scratchUsed];
    if (scratch.Width < width || scratch.Height < height)
    {
        if (scratch.Texture)
        {
            SDL_DestroyTexture(scratch.Texture);
        }
        // Rounded up, so a turning picture does not make a new texture for each size it passes.
        constexpr int kStep = 64;
        // A width of 70 becomes 128. Neither side shrinks, so a texture settles at the largest
        // size its place in the pool has needed.
        const int newWidth = std::max(scratch.Width, (width + kStep - 1) / kStep * kStep);
        const int newHeight = std::max(scratch.Height, (height + kStep - 1) / kStep * kStep);
        scratch.Texture =
            SDL_CreateTexture(_renderer, kResampledFormat, SDL_TEXTUREACCESS_STREAMING, newWidth, newHeight);
        // After a failure the size is 0 and the place is not counted as used, so the next call
        // tries to create it again.
        scratch.Width = scratch.Texture ? newWidth : 0;
        scratch.Height = scratch.Texture ? newHeight : 0;
        if (!scratch.Texture)
        {
            return nullptr;
        }
    }
    ++_scratchUsed;
    return scratch.Texture;
}

TTF_Font* SdlRenderer::FontFor(int pixelSize)
{
    // One font is kept open for each pixel size, from 1 to 512. A size that failed is kept as null
    // and not opened again, and the error is logged once for all sizes.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = _fonts.find(pixelSize); it != _fonts.end())
    {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
    if (!font && !_fontMissingLogged)
    {
        _fontMissingLogged = true;
        Log::ErrorF("Could not open the font {}: {}", kFontPath, TTF_GetError());
    }
    _fonts[pixelSize] = font;
    return font;
}

SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int pixelSize, int& width, int& height)
{
    // The size comes first and ends at the first bar, so a text that contains bars itself cannot
    // be mistaken for another entry.
    const std::string key = fmt::format("{}|{}", pixelSize, text);
    if (auto it = _texts.find(key); it != _texts.end())
    {
        it->second.LastUsed = _frame;
        width = it->second.Width;
        height = it->second.Height;
        return it->second.Texture;
    }
    TTF_Font* font = FontFor(pixelSize);
    if (!font)
    {
        return nullptr;
    }
    // Rendered in white, so one texture serves all tints through colour modulation. A wrap width
    // of 0 breaks lines only at line breaks in the text.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface)
    {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture)
    {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _texts[key] = {texture, width, height, _frame};
    return texture;
}

// Finds the texture of a text and where it goes, for both DrawText and AreaOf, so the area tested
// for overlaps is the one drawn. False means that the item shows nothing, and target is then not
// set.
bool SdlRenderer::PlaceText(const RenderItem& item, SDL_Texture*& texture, SDL_FRect& target)
{
    if (item.Text.empty() || item.Quads.empty() || item.FontSize <= 0.0f)
    {
        return false;
    }
    int width = 0;
    int height = 0;
    texture = TextTexture(item.Text, static_cast<int>(std::nearbyint(item.FontSize)), width, height);
    if (!texture)
    {
        return false;
    }
    const auto& corners = item.Quads[0].Corners;
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const auto& c : corners)
    {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The alignment shares out the spare room: a text 40 wide in a box 100 wide starts at 0, 30 or
    // 60 for an alignment of 0, 0.5 or 1. A text larger than its box has negative room and sticks
    // out.
    const float x = minX + (maxX - minX - w) * item.TextAlignment.x;
    const float y = minY + (maxY - minY - h) * item.TextAlignment.y;
    // The text's top edge, y + h with y up, becomes the y that SDL counts from the top.
    target = {x, static_cast<float>(_height) - (y + h), w, h};
    return true;
}

void SdlRenderer::DrawText(const RenderItem& item)
{
    SDL_Texture* texture = nullptr;
    SDL_FRect target;
    if (!PlaceText(item, texture, target))
    {
        return;
    }
    const SDL_Color color = TintOf(item);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
}

// Gives a rectangle, with y up, that holds all an item may touch. It may be too large, which only
// keeps an item out of the layer, but never too small, which could change the drawing order. An
// item that shows nothing gets an empty area, which overlaps nothing.
Rect SdlRenderer::AreaOf(const RenderItem& item)
{
    // Two screen pixels at least: rounding to the target's pixels moves an edge by less than one.
    constexpr float kMargin = 4.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    // Measured from the text's texture and not from its quad, because a text can reach beyond its
    // box.
    if (item.Kind == RenderItemKind::Text)
    {
        SDL_Texture* texture = nullptr;
        SDL_FRect target;
        if (!PlaceText(item, texture, target))
        {
            return {};
        }
        minX = target.x;
        maxX = target.x + target.w;
        minY = static_cast<float>(_height) - (target.y + target.h);
        maxY = static_cast<float>(_height) - target.y;
    }
    else
    {
        if (item.Quads.empty())
        {
            return {};
        }
        minX = maxX = item.Quads[0].Corners[0].x;
        minY = maxY = item.Quads[0].Corners[0].y;
        for (const RenderQuad& quad : item.Quads)
        {
            for (const Vector2& corner : quad.Corners)
            {
                minX = std::min(minX, corner.x);
                maxX = std::max(maxX, corner.x);
                minY = std::min(minY, corner.y);
                maxY = std::max(maxY, corner.y);
            }
        }
    }
    minX -= kMargin;
    minY -= kMargin;
    maxX += kMargin;
    maxY += kMargin;
    if (item.Clipped)
    {
        if (item.ClipRects.empty())
        {
            return {};
        }
        float clipMinX = item.ClipRects[0].x;
        float clipMinY = item.ClipRects[0].y;
        float clipMaxX = clipMinX;
        float clipMaxY = clipMinY;
        for (const Rect& clip : item.ClipRects)
        {
            clipMinX = std::min(clipMinX, clip.x);
            clipMinY = std::min(clipMinY, clip.y);
            clipMaxX = std::max(clipMaxX, clip.x + clip.width);
            clipMaxY = std::max(clipMaxY, clip.y + clip.height);
        }
        // The box around all the clip rectangles bounds the area, gaps between them included. It
        // gets the margin too, since ClipPieces rounds outwards.
        minX = std::max(minX, clipMinX - kMargin);
        minY = std::max(minY, clipMinY - kMargin);
        maxX = std::min(maxX, clipMaxX + kMargin);
        maxY = std::min(maxY, clipMaxY + kMargin);
    }
    if (!(maxX > minX && maxY > minY))
    {
        return {};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
} // namespace Engine
