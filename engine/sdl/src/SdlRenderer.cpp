#include "engine/Sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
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

Uint8 ToByte(float channel)
{
    return static_cast<Uint8>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

float Luminance(const Color& c)
{
    return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
}

std::string KeyOf(const Sprite& sprite)
{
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
    return a.width > 0.0f && a.height > 0.0f && b.width > 0.0f && b.height > 0.0f && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Whether two items draw the same pixels (the source object aside).
bool SameLook(const RenderItem& a, const RenderItem& b)
{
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int screenWidth, int screenHeight)
    : _renderer(renderer), _width(screenWidth), _height(screenHeight)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    TTF_Init();
}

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
    for (auto& [size, font] : _fonts)
    {
        if (font)
        {
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

void SdlRenderer::Draw(const RenderList& list, const Color& clearColor)
{
    bool allSame = false;
    DrawFrame(list, clearColor, UnchangedFrames(list, clearColor, allSame));
}

bool SdlRenderer::DrawIfChanged(const RenderList& list, const Color& clearColor)
{
    bool allSame = false;
    std::vector<unsigned> unchangedFrames = UnchangedFrames(list, clearColor, allSame);
    if (allSame)
    {
        return false;
    }
    DrawFrame(list, clearColor, std::move(unchangedFrames));
    return true;
}

void SdlRenderer::Invalidate()
{
    _hasShown = false;
    _layerReady = false;
}

std::vector<unsigned> SdlRenderer::UnchangedFrames(const RenderList& list, const Color& clearColor, bool& allSame) const
{
    const auto& items = list.Items();
    std::vector<unsigned> frames(items.size(), 0);
    allSame = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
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
        const size_t end = std::min(_shown.size(), next + kLookAhead);
        for (size_t at = next; at < end; ++at)
        {
            if (SameLook(items[index], _shown[at]))
            {
                frames[index] = std::min(_unchangedFrames[at] + 1, kLayerSettleFrames);
                next = at + 1;
                break;
            }
        }
        allSame = allSame && frames[index] > 0 && next == index + 1;
    }
    return frames;
}

void SdlRenderer::DrawFrame(const RenderList& list, const Color& clearColor, std::vector<unsigned> unchangedFrames)
{
    ++_frame;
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
        if (settled &&
            std::none_of(onTopAreas.begin(), onTopAreas.end(), [&](const Rect& other) { return Overlap(area, other); }))
        {
            layered.push_back(&items[index]);
            continue;
        }
        onTop.push_back(&items[index]);
        onTopAreas.push_back(area);
    }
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
    _shown = items;
    _unchangedFrames = std::move(unchangedFrames);
    _shownClear = clearColor;
    SDL_GetRendererOutputSize(_renderer, &_shownWidth, &_shownHeight);
    _hasShown = true;
    ForgetUnusedTexts();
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
    if (!bars)
    {
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(_renderer);
        return;
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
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
        if (!item.Clipped)
        {
            DrawItem(item);
            continue;
        }
        // The union is cut into disjoint pieces, so a see-through item is drawn once where clip rects overlap.
        std::vector<SDL_Rect> pieces;
        for (const Rect& clip : item.ClipRects)
        {
            const int x0 = static_cast<int>(std::floor(clip.x));
            const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
            const int top = static_cast<int>(std::floor(static_cast<float>(_height) - (clip.y + clip.height)));
            const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - clip.y));
            std::vector<SDL_Rect> fresh{SDL_Rect{x0, top, x1 - x0, bottom - top}};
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
        for (const SDL_Rect& rect : pieces)
        {
            SDL_RenderSetClipRect(_renderer, &rect);
            DrawItem(item);
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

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
    if (kept < _layered.size())
    {
        _layerReady = false;
        kept = 0;
    }
    if (_layerReady && kept == items.size())
    {
        return true;
    }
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
        _layered.clear();
    }
    const std::vector<const RenderItem*> added(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    DrawItems(added);
    SDL_SetRenderTarget(_renderer, nullptr);
    for (const RenderItem* item : added)
    {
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
    SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, _layer, nullptr, nullptr);
    SDL_RenderSetLogicalSize(_renderer, logicalWidth, logicalHeight);
}

void SdlRenderer::ForgetUnusedTexts()
{
    for (auto it = _texts.begin(); it != _texts.end();)
    {
        if (_frame - it->second.LastUsed > kTextCacheFrames)
        {
            SDL_DestroyTexture(it->second.Texture);
            it = _texts.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void SdlRenderer::DrawItem(const RenderItem& item)
{
    switch (item.Kind)
    {
    case RenderItemKind::Sprite:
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
    const std::string key = KeyOf(*item.Sprite) + (item.Grey ? "|grey" : "");
    if (auto it = _textures.find(key); it != _textures.end())
    {
        return it->second.Texture ? &it->second : nullptr;
    }
    PixelCanvas canvas = PainterRegistry::Paint(*item.Sprite);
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
    for (size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4)
    {
        opaque = pixels[alpha] == 255;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.Pixels().data()), canvas.Width(),
                                           canvas.Height(), 32, canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture)
    {
        Log::ErrorF("Could not make a texture for sprite '{}': {}", item.Sprite->Name, SDL_GetError());
    }
    CachedSprite& cached = _textures[key];
    cached = {texture, opaque};
    return texture ? &cached : nullptr;
}

namespace
{
bool Near(float a, float b)
{
    return std::fabs(a - b) < 1e-3f;
}

// An unturned quad with an unturned texture rectangle: it can go through the (much faster) copy path.
bool IsAxisAligned(const RenderQuad& q)
{
    const auto& c = q.Corners;
    const auto& uv = q.Uvs;
    return Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) &&
           Near(uv[0].y, uv[1].y) && Near(uv[2].y, uv[3].y) && Near(uv[0].x, uv[3].x) && Near(uv[1].x, uv[2].x);
}
} // namespace

void SdlRenderer::DrawGeometry(const RenderItem& item, const CachedSprite* cached)
{
    if (item.Quads.empty())
    {
        return;
    }
    Color tint = item.Tint;
    if (item.Grey)
    {
        const float grey = Luminance(tint);
        tint = {grey, grey, grey, tint.a};
    }
    const SDL_Color color = ToSdl(tint);
    const float height = static_cast<float>(_height);
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_Texture* texture = cached ? cached->Texture : nullptr;
    // Nothing shows through an opaque picture in an opaque tint: a copy gives the blend's pixels.
    const bool opaque = color.a == 255 && (!texture || cached->Opaque);
    if (texture)
    {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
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
            const auto& c = quad.Corners;
            const auto& uv = quad.Uvs;
            const SDL_FRect target{std::min(c[0].x, c[1].x), height - std::max(c[0].y, c[3].y),
                                   std::fabs(c[1].x - c[0].x), std::fabs(c[3].y - c[0].y)};
            if (!texture)
            {
                SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderFillRectF(_renderer, &target);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                continue;
            }
            const float u0 = std::min(uv[0].x, uv[1].x);
            const float u1 = std::max(uv[0].x, uv[1].x);
            const float v0 = std::min(uv[0].y, uv[3].y);
            const float v1 = std::max(uv[0].y, uv[3].y);
            const SDL_Rect source{static_cast<int>(std::nearbyint(u0 * static_cast<float>(textureWidth))),
                                  static_cast<int>(std::nearbyint(v0 * static_cast<float>(textureHeight))),
                                  static_cast<int>(std::nearbyint((u1 - u0) * static_cast<float>(textureWidth))),
                                  static_cast<int>(std::nearbyint((v1 - v0) * static_cast<float>(textureHeight)))};
            if (source.w <= 0 || source.h <= 0)
            {
                continue;
            }
            int flip = SDL_FLIP_NONE;
            if ((c[1].x - c[0].x) * (uv[1].x - uv[0].x) < 0.0f)
            {
                flip |= SDL_FLIP_HORIZONTAL;
            }
            if ((c[3].y - c[0].y) * (uv[0].y - uv[3].y) < 0.0f)
            {
                flip |= SDL_FLIP_VERTICAL;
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

TTF_Font* SdlRenderer::FontFor(int pixelSize)
{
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
    const float x = minX + (maxX - minX - w) * item.TextAlignment.x;
    const float y = minY + (maxY - minY - h) * item.TextAlignment.y;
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
    Color tint = item.Tint;
    if (item.Grey)
    {
        const float grey = Luminance(tint);
        tint = {grey, grey, grey, tint.a};
    }
    const SDL_Color color = ToSdl(tint);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
}

Rect SdlRenderer::AreaOf(const RenderItem& item)
{
    // Two screen pixels at least: rounding to the target's pixels moves an edge by less than one.
    constexpr float kMargin = 4.0f;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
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
