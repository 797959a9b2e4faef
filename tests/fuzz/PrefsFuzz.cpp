// Player preferences: the file is whatever the bytes are, then read and written as the game does. The preferences
// never throw: a bad file is logged, kept aside and replaced.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "engine/Prefs/PlayerPrefs.h"

namespace
{
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = []
    {
        char pattern[] = "/tmp/cogfort-prefs-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr)
        {
            std::abort();
        }
        return std::filesystem::path(made);
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Quiet();
    const auto file = Folder() / "prefs.json";
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::PlayerPrefs prefs(file);
    (void)prefs.GetInt("analytics.global.sessions_count");
    (void)prefs.GetString("analytics.global.install_date");
    (void)prefs.HasKey("a");
    prefs.SetInt("fuzz", 1);
    Engine::PlayerPrefs reopened(file);
    if (reopened.GetInt("fuzz") != 1)
    {
        std::abort();
    }
    return 0;
}
