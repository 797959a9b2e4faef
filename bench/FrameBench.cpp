// One frame of a busy scene: many active components, each with a per-frame update and a running routine.
#include <benchmark/benchmark.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Log/Log.h"
#include "engine/Routines/Routine.h"

namespace
{
class Spinner : public Engine::Component
{
public:
    float Angle = 0.0f;
    int Ticks = 0;

protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { Angle += 90.0f * Engine::Time::DeltaTime(); }

private:
    // Never finishes: each pass counts once and suspends until the next frame, so every spinner
    // keeps one live routine for the scheduler to resume.
    Engine::Routine Tick()
    {
        for (;;)
        {
            ++Ticks;
            co_yield Engine::Wait::Frame{};
        }
    }
};

void BM_FrameWithActiveComponents(benchmark::State& state)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    auto& scene = runtime.CreateScene("Bench");
    runtime.SetActiveScene(&scene);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        Engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    }
    // The untimed step absorbs the one-off Start calls, which launch the routines, so the loop
    // measures steady frames.
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
    {
        runtime.Step(1.0f / 60.0f);
    }
    // Counts component frames and not scene frames: 100 iterations with 10000 spinners report
    // 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
} // namespace

BENCHMARK(BM_FrameWithActiveComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
