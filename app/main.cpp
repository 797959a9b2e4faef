// cogfort: the composition root. Parses the command line and hands over to the runtime.
#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app{"Cogfort"};
    bool headless = false;
    int frames = -1;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Run this many frames, then exit");
    CLI11_PARSE(app, argc, argv);
    return 0;
}
