// One rendered frame through the SDL offscreen backend: 500 world sprites and 200 UI elements (images and texts)
// built into the render list and drawn by the software renderer onto a 540x960 surface (the screenshot path).
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Screen.h"
#include "engine/Log/Log.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Sdl/SdlRenderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace
{
using namespace Engine;

// Describes a sprite by painter name and colour, with no image file behind it. At 96 pixels and 96
// pixels per unit it is one world unit wide. A border is needed only for sprites that are drawn
// sliced.
SpritePtr MakeSprite(const std::string& name, const char* painter, Color color, SpriteBorder border = {})
{
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Size = {96, 96};
    sprite->PixelsPerUnit = 96;
    sprite->Painter = painter;
    sprite->BaseColor = color;
    sprite->Border = border;
    return sprite;
}

// The scene: a camera over a 10x18 board of gears and cells, an overlay canvas with panels, icons and labels.
struct BusyScene
{
    std::unique_ptr<Runtime> runtime;

    // The runtime and its active scene come first, because the objects below are created without
    // naming a scene. The turned flag changes nothing but the rotation of the world sprites, so
    // both variants hold the same number of objects.
    explicit BusyScene(bool turned)
    {
        Log::SetConsoleEnabled(false);
        runtime = std::make_unique<Runtime>();
        Scene& scene = runtime->CreateScene("Bench");
        runtime->SetActiveScene(&scene);
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>().SetOrthographicSize(9.6f);

        std::vector<SpritePtr> sprites;
        const char* painters[] = {"Gear", "Circle", "Rect"};
        for (int i = 0; i < 12; ++i)
        {
            // Twelve sprites, four for each painter, differ in their red value and are shared by
            // the 500 objects, so few textures serve many draws.
            sprites.push_back(MakeSprite("s" + std::to_string(i), painters[i % 3],
                                         Color(0.3f + 0.05f * static_cast<float>(i), 0.6f, 0.8f, 1.0f)));
        }
        for (int i = 0; i < 500; ++i)
        {
            auto& object = GameObject::Create("Sprite" + std::to_string(i));
            // Twenty columns by 25 rows: x runs from -5 to 4.5 and y from -9 to 8.28. The steps
            // are smaller than the one-unit sprites, so neighbours overlap.
            object.GetTransform().SetPosition(
                {-5.0f + static_cast<float>(i % 20) * 0.5f, -9.0f + static_cast<float>(i / 20) * 0.72f, 0.0f});
            if (turned)
            {
                // Spreads the angles: sprite 60 gets 420 % 360 = 60 degrees. As 7 and 360 share no
                // factor, an angle comes back only after 360 sprites.
                object.GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(i * 7 % 360)});
            }
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.SetSprite(sprites[static_cast<size_t>(i) % sprites.size()]);
            // Neighbours get different orders, 0 to 3, so creation order is not drawing order and
            // the list has to be sorted.
            renderer.SetSortingOrder(i % 4);
        }

        auto& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto panel = MakeSprite("Panel", "Rect", Color(0.2f, 0.2f, 0.3f, 0.9f), {16, 16, 16, 16});
        auto icon = MakeSprite("Icon", "Circle", Color(1.0f, 0.8f, 0.2f, 1.0f));
        for (int i = 0; i < 200; ++i)
        {
            auto& object =
                GameObject::CreateWith<RectTransform>("Ui" + std::to_string(i), &canvasObject.GetTransform());
            // The cast holds because the object was created with a RectTransform just above.
            auto& rect = static_cast<RectTransform&>(object.GetTransform());
            rect.SetSizeDelta({200.0f, 60.0f});
            // Five columns by 40 rows, x from -400 to 400 and y from -900 to 855. Rows are 45
            // apart but elements 60 high, so each row overlaps the next by 15.
            rect.SetAnchoredPosition(
                {-400.0f + static_cast<float>(i % 5) * 200.0f, -900.0f + static_cast<float>(i / 5) * 45.0f});
            // Of every four elements one is a text and three are images, two panels and an icon:
            // 50 texts, 100 panels and 50 icons in total.
            if (i % 4 == 3)
            {
                auto& text = object.AddComponent<Text>();
                text.SetFontSize(32.0f);
                text.SetText("<color=#FFCC00>" + std::to_string(i * 25) + "</color> coins");
            }
            else
            {
                auto& image = object.AddComponent<Image>();
                image.SetSprite(i % 2 == 0 ? panel : icon);
                // The panel has a 16-pixel border and is drawn sliced; the icon has none and is
                // drawn whole.
                image.SetType(i % 2 == 0 ? ImageType::Sliced : ImageType::Simple);
            }
        }
        // Lets the new components go through a first frame before a render list is built from
        // them.
        runtime->Step(1.0f / 60.0f);
    }
};

// Argument 0: upright sprites (drawn as copies); 1: every sprite turned (drawn as geometry).
void BM_RenderFrameOffscreen(benchmark::State& state)
{
    BusyScene scene(state.range(0) != 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Drawing uses the coordinates of the full logical screen, and SDL scales them to the surface.
    SDL_RenderSetLogicalSize(renderer, Screen::Width(), Screen::Height());
    {
        // The inner block makes the drawer go away before SDL_DestroyRenderer, which frees the
        // textures of its renderer. The surface goes last, since the software renderer draws into
        // it.
        SdlRenderer drawer(renderer, Screen::Width(), Screen::Height());
        RenderList list;
        Color clear;
        // The first frame paints every sprite's texture once; the benchmark measures the frames after it.
        FrameBuilder::Build(*scene.runtime, list, clear);
        drawer.Draw(list, clear);
        for (auto _ : state)
        {
            // The same list is handed to every build, so the loop doesn't construct a new one for
            // each frame.
            FrameBuilder::Build(*scene.runtime, list, clear);
            drawer.Draw(list, clear);
            SDL_RenderPresent(renderer);
            benchmark::DoNotOptimize(list.Size());
        }
        state.counters["draws"] = static_cast<double>(list.Size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderFrameOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildRenderList(benchmark::State& state)
{
    // Uses the turned scene and no SDL renderer at all, so the difference from the drawn benchmark
    // with argument 1 is the cost of drawing and presenting.
    BusyScene scene(true);
    RenderList list;
    Color clear;
    for (auto _ : state)
    {
        FrameBuilder::Build(*scene.runtime, list, clear);
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_BuildRenderList)->Unit(benchmark::kMillisecond);
} // namespace
