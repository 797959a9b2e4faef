// cogfort: the composition root. Parses the command line, builds the runtime and runs its frames.
#include <CLI/CLI.hpp>

#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"

int main(int argc, char** argv)
{
    CLI::App app{"Cogfort"};
    bool headless = false;
    int frames = -1;
    unsigned seed = 12345;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Run this many frames, then exit");
    app.add_option("--seed", seed, "Seed of the random source");
    CLI11_PARSE(app, argc, argv);

    Engine::RuntimeOptions options;
    options.VirtualClock = headless;
    options.Seed = seed;
    Engine::Runtime runtime(options);
    if (!headless)
    {
        Engine::Log::Warning("No window backend yet: running headless.");
    }
    const int total = frames < 0 ? 600 : frames;
    for (int i = 0; i < total && !runtime.IsQuitting(); ++i)
    {
        runtime.Step(1.0f / 60.0f);
    }
    runtime.Quit();
    return 0;
}
