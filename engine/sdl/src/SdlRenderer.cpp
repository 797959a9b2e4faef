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
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int screenWidth, int screenHeight)
    : _renderer(renderer), _width(screenWidth), _height(screenHeight)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    TTF_Init();
}

SdlRenderer::~SdlRenderer()
{
    for (auto& [key, texture] : _textures)
    {
        SDL_DestroyTexture(texture);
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
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Color clear = ToSdl(clearColor);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    const SDL_Rect screen{0, 0, _width, _height};
    SDL_RenderFillRect(_renderer, &screen);
    for (const RenderItem& item : list.Items())
    {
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

SDL_Texture* SdlRenderer::TextureFor(const RenderItem& item)
{
    if (!item.Sprite)
    {
        return nullptr;
    }
    const std::string key = KeyOf(*item.Sprite) + (item.Grey ? "|grey" : "");
    if (auto it = _textures.find(key); it != _textures.end())
    {
        return it->second;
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
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.Pixels().data()), canvas.Width(),
                                           canvas.Height(), 32, canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (texture)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    else
    {
        Log::ErrorF("Could not make a texture for sprite '{}': {}", item.Sprite->Name, SDL_GetError());
    }
    _textures[key] = texture;
    return texture;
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

void SdlRenderer::DrawGeometry(const RenderItem& item, SDL_Texture* texture)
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
    if (texture)
    {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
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
                SDL_RenderFillRectF(_renderer, &target);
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
            SDL_RenderCopyExF(_renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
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
            // Geometry carries its colour per vertex.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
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

void SdlRenderer::DrawText(const RenderItem& item)
{
    if (item.Text.empty() || item.Quads.empty() || item.FontSize <= 0.0f)
    {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_Texture* texture = TextTexture(item.Text, static_cast<int>(std::nearbyint(item.FontSize)), width, height);
    if (!texture)
    {
        return;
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
    Color tint = item.Tint;
    if (item.Grey)
    {
        const float grey = Luminance(tint);
        tint = {grey, grey, grey, tint.a};
    }
    const SDL_Color color = ToSdl(tint);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect target{x, static_cast<float>(_height) - (y + h), w, h};
    SDL_RenderCopyF(_renderer, texture, nullptr, &target);
}
} // namespace Engine
