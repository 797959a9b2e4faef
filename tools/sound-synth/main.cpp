// Synthesises the game's sounds and music: every content/audio/<name>.json recipe becomes <output>/<name>.wav.
#include <cstdio>
#include <exception>

#include "SoundSynth.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: sound-synth <recipes folder> <output folder>\n");
        // Exit code 2 means wrong arguments; a failed run returns 1.
        return 2;
    }
    try
    {
        // A single bad recipe throws out of here, so the count is printed only when the whole
        // folder was rendered.
        const auto names = SoundSynth::RenderFolder(argv[1], argv[2]);
        std::printf("sound-synth: %zu sounds\n", names.size());
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "sound-synth: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
