/*
 * Draws the cursor pictures in code and registers them as sprite resources. Two painters, an arrow
 * and a hand, go into the painter registry under fixed names, and the sprites refer to them by
 * those names. Size, pivot and base colour live in the sprite, so one painter serves many
 * pictures: the painters take their fill from the base colour and share one dark outline colour.
 */
#include "art/CursorSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Assets/Resources.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/PixelCanvas.h"
#include "engine/Rendering/Sprite.h"

namespace Content
{
namespace
{
constexpr const char* kArrowPainter = "CursorArrow";
constexpr const char* kHandPainter = "CursorHand";
const Engine::Color kOutline(0.08f, 0.08f, 0.1f, 1.0f);

// A classic pointer arrow with its tip in the top-left corner.
void PaintArrow(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    const int width = canvas.Width();
    const int height = canvas.Height();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            float u = static_cast<float>(x) / static_cast<float>(width);
            float v = static_cast<float>(y) / static_cast<float>(height);
            // The head is a triangle against the left edge that widens downwards: at v = 0.4 it
            // reaches u = 0.3.
            bool head = v < 0.75f && u < v * 0.75f;
            // The tail is a slanted strip 0.16 wide whose middle moves right as it descends, from
            // u = 0.2 at v = 0.45 to u = 0.5 at v = 0.95.
            bool tail = v >= 0.45f && v < 1.0f && std::abs(u - (v - 0.45f) * 0.6f - 0.2f) < 0.08f;
            if (!head && !tail)
            {
                continue;
            }
            // The tail is outline throughout, also where it crosses the head. In the head at v =
            // 0.4 the fill lies between u = 0.06 and 0.22; above about v = 0.19 the two side bands
            // meet and the tip is solid outline.
            bool edge = (head && (u > v * 0.75f - 0.08f || v > 0.67f || u < 0.06f)) || tail;
            canvas.SetPixel(x, y, edge ? kOutline : sprite.BaseColor);
        }
    }
}

// A pointing hand: a palm, the raised index finger and a thumb, outlined.
void PaintHand(Engine::PixelCanvas& canvas, const Engine::Sprite& sprite)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    // Five percent of the width but at least two pixels, so the outline stays visible on small
    // canvases: 96 wide gives 4.8, 32 wide gives 2.
    const float line = std::max(2.0f, w * 0.05f);
    // All three outline shapes are drawn before any fill. Outlining and filling part by part would
    // leave dark lines across the joints of finger, thumb and palm.
    canvas.FillCircle(w * 0.5f, h * 0.68f, w * 0.3f + line, kOutline);
    // The height is not grown, so this strip gets no rim at its lower end, which lies inside the
    // palm on a square canvas.
    canvas.FillRect(w * 0.28f - line, h * 0.05f - line, w * 0.18f + 2 * line, h * 0.6f, kOutline);
    canvas.FillCircle(w * 0.16f, h * 0.6f, w * 0.12f + line, kOutline);
    canvas.FillCircle(w * 0.5f, h * 0.68f, w * 0.3f, sprite.BaseColor);
    canvas.FillRect(w * 0.28f, h * 0.05f, w * 0.18f, h * 0.6f, sprite.BaseColor);
    canvas.FillCircle(w * 0.16f, h * 0.6f, w * 0.12f, sprite.BaseColor);
}

void Add(const std::string& path, const char* painter, Engine::Color color, Engine::Vector2 pivot, float size)
{
    // The factory captures by value: path may refer to a caller's temporary string, so the lambda
    // needs its own copy. For painter just the pointer is copied, so it must point to text that
    // lives on, as the constants above do.
    Engine::Resources::Register<Engine::Sprite>(path,
                                                [=]
                                                {
                                                    auto sprite = std::make_shared<Engine::Sprite>();
                                                    sprite->Name = path;
                                                    sprite->Size = {size, size};
                                                    sprite->Pivot = pivot;
                                                    sprite->Painter = painter;
                                                    sprite->BaseColor = color;
                                                    return sprite;
                                                });
}
} // namespace

void RegisterCursorSprites()
{
    Engine::PainterRegistry::Register(kArrowPainter, &PaintArrow);
    Engine::PainterRegistry::Register(kHandPainter, &PaintHand);

    const Engine::Color rest = Engine::Color::White();
    const Engine::Color pressed(0.8f, 0.8f, 0.85f, 1.0f);
    // Pivots sit on the hot spot: the arrow's tip, the hand's fingertip (y counts up from the bottom).
    const Engine::Vector2 arrowTip{0.0f, 1.0f};
    // Taken from the finger's rectangle in PaintHand: its middle is 0.28 + 0.18 / 2 = 0.37 across
    // and its top is 0.05 down, which is 0.95 from the bottom. Moving the finger there means
    // changing this too.
    const Engine::Vector2 fingertip{0.37f, 0.95f};

    Add("cursors/hand_outline", kHandPainter, rest, fingertip, 96.0f);
    Add("cursors/hand_outline_pressed", kHandPainter, pressed, fingertip, 88.0f);
    // The loop below runs from 1 to 8 and reads entry i - 1, so the table and the loop bound must
    // change together.
    const Engine::Color tints[] = {{1.0f, 1.0f, 1.0f, 1.0f},    {1.0f, 0.85f, 0.3f, 1.0f}, {0.45f, 0.8f, 1.0f, 1.0f},
                                   {0.55f, 0.95f, 0.55f, 1.0f}, {1.0f, 0.5f, 0.5f, 1.0f},  {0.8f, 0.6f, 1.0f, 1.0f},
                                   {1.0f, 0.65f, 0.25f, 1.0f},  {0.6f, 0.6f, 0.6f, 1.0f}};
    for (int i = 1; i <= 8; ++i)
    {
        const Engine::Color tint = tints[i - 1];
        const Engine::Color darker(tint.r * 0.75f, tint.g * 0.75f, tint.b * 0.75f, 1.0f);
        std::string plain = "cursors/cursor" + std::to_string(i);
        // Six and seven were drawn the other way round: their ".2" picture is the one at rest.
        bool swapped = i == 6 || i == 7;
        // Both arrow pictures keep the size 64 and differ in colour, while the pressed hands also
        // shrink, for example from 96 to 88.
        Add(plain, kArrowPainter, swapped ? darker : tint, arrowTip, 64.0f);
        Add(plain + ".2", kArrowPainter, swapped ? tint : darker, arrowTip, 64.0f);
    }
    Add("cursors/finger_tutorial_01", kHandPainter, {1.0f, 0.87f, 0.74f, 1.0f}, fingertip, 128.0f);
    Add("cursors/finger_tutorial_02", kHandPainter, {0.9f, 0.75f, 0.62f, 1.0f}, fingertip, 120.0f);
    Add("cursors/hand_icon", kHandPainter, {1.0f, 0.95f, 0.6f, 1.0f}, fingertip, 96.0f);
    Add("cursors/hand_icon_push", kHandPainter, {0.9f, 0.8f, 0.45f, 1.0f}, fingertip, 88.0f);
}
} // namespace Content
