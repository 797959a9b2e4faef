// UI hit-testing over a screen of 1,000 elements: the draw-order walk of the canvases and the top-down raycast
// that the event system runs for a press, and for a pointer-over-UI question.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Random/Random.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

namespace
{
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The cast is to a reference, so a transform of another type throws std::bad_cast here and does
// not pass on a null.
RectTransform& MakeRect(const char* name, Engine::Transform& parent, Vector2 position, Vector2 size)
{
    auto& rect = dynamic_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, &parent).GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// 250 panels of four elements: a panel image with a button, an icon, a label and a badge that does not take
// raycasts, spread over overlapping rows.
struct UiScreen
{
    // Builds the whole screen up front, so that neither object creation nor the choice of points
    // is timed.
    explicit UiScreen(int elements)
    {
        Engine::Log::SetConsoleEnabled(false);
        auto& scene = Runtime.CreateScene("Bench");
        // The objects below are created without naming a scene, so the new scene is made active
        // before the first of them.
        Runtime.SetActiveScene(&scene);
        auto& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        Events = &GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        auto& root = canvasObject.GetTransform();
        // Integer division drops a remainder: 1000 and 1002 elements both give 250 panels. The
        // canvas and the event system come on top of that count.
        for (int i = 0; i < elements / 4; ++i)
        {
            // Ten panels a row, 25 rows for 1000 elements: x runs from -450 to 450 and y from -860
            // to 820. Panels of 120 by 90 on a pitch of 100 by 70 overlap their neighbours by 20
            // both ways, so some points hit several panels.
            float x = static_cast<float>(i % 10) * 100.0f - 450.0f;
            float y = static_cast<float>(i / 10) * 70.0f - 860.0f;
            auto& panel = MakeRect("Panel", root, {x, y}, {120.0f, 90.0f});
            panel.GetGameObject().AddComponent<Engine::Image>();
            panel.GetGameObject().AddComponent<Engine::Button>();
            MakeRect("Icon", panel, {-30.0f, 0.0f}, {40.0f, 40.0f}).GetGameObject().AddComponent<Engine::Image>();
            MakeRect("Label", panel, {20.0f, 0.0f}, {60.0f, 30.0f})
                .GetGameObject()
                .AddComponent<Engine::Text>()
                .SetText("<sprite name=Coins>120");
            auto& badge = MakeRect("Badge", panel, {50.0f, 35.0f}, {20.0f, 20.0f}).GetGameObject();
            badge.AddComponent<Engine::Image>().SetRaycastTarget(false);
        }
        // One frame is stepped here so that the cost of the first frame falls outside the timed
        // loops.
        Runtime.StepFrames(1);
        // The fixed seed gives the same 256 points on every run, which keeps results comparable.
        Engine::SeededRandom random(7);
        for (int i = 0; i < 256; ++i)
        {
            Points.push_back(
                {static_cast<float>(random.NextDouble() * 1080.0), static_cast<float>(random.NextDouble() * 1920.0)});
        }
    }

    Engine::Runtime Runtime;
    Engine::EventSystem* Events = nullptr;
    std::vector<Vector2> Points;
};

void BM_UiRaycastTop(benchmark::State& state)
{
    UiScreen screen(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state)
    {
        // The index wraps around the point list, and DoNotOptimize keeps the compiler from
        // dropping a raycast whose result is unused.
        benchmark::DoNotOptimize(screen.Events->RaycastTop(screen.Points[next++ % screen.Points.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiRaycastTop)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastAll(benchmark::State& state)
{
    UiScreen screen(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(screen.Events->RaycastAll(screen.Points[next++ % screen.Points.size()]));
    }
    // One item is one raycast, so the reported rate is raycasts per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiRaycastAll)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace
