// cogfort: the composition root. Parses the command line, builds the runtime and runs it in a window, headless,
// or offscreen for a screenshot.
#include <CLI/CLI.hpp>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Sdl/SdlApp.h"
#include "engine/Sdl/SdlScreenshot.h"
#include "engine/Storage/DataFolder.h"
#include "scenes/BootContent.h"

int main(int argc, char** argv)
{
    CLI::App app{"Cogfort"};
    bool headless = false;
    int frames = -1;
    unsigned seed = 12345;
    std::string screenshot;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Run this many frames, then exit");
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--screenshot", screenshot, "Render offscreen, then write the last frame to this PNG file");
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Folder of the saves and preferences (default $XDG_DATA_HOME/cogfort)");
    CLI11_PARSE(app, argc, argv);
    Engine::DataFolder::SetRoot(dataDir);
    // Without a usable data folder nothing could be saved: say so and stop before anything starts.
    if (auto problem = Engine::DataFolder::Prepare())
    {
        Engine::Log::Error(*problem);
        return 2;
    }
    Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);

    Engine::RuntimeOptions options;
    // Headless and screenshot runs step a virtual clock so they give the same frames every time.
    options.VirtualClock = headless || !screenshot.empty();
    options.Seed = seed;
    Engine::Runtime runtime(options);
    Content::RegisterBootContent();
    // Headless, the start-up path goes to the log.
    Boot::GameStart::Start(headless);

    int exitCode = 0;
    if (!screenshot.empty())
    {
        exitCode = Engine::SdlScreenshot::Capture(runtime, screenshot, frames < 1 ? 1 : frames) ? 0 : 1;
    }
    else if (headless)
    {
        const int total = frames < 0 ? 600 : frames;
        for (int i = 0; i < total && !runtime.IsQuitting(); ++i)
        {
            runtime.Step(1.0f / 60.0f);
        }
    }
    else
    {
        Engine::SdlApp window(runtime);
        if (!window.Open())
        {
            return 1;
        }
        window.Run(frames);
        if (!runtime.IsQuitting())
        {
            runtime.Quit();
        }
        return Boot::GameBoot::HasFailed() ? 1 : 0;
    }
    if (!runtime.IsQuitting())
    {
        runtime.Quit();
    }
    return Boot::GameBoot::HasFailed() ? 1 : exitCode;
}
