/*
 * Runs the sound generator as a separate process and checks its output files, exit code and
 * messages. The first test regenerates every recipe into a temporary folder and compares the bytes
 * with the build's copies, which holds only while the generator is deterministic. The second feeds
 * it broken recipes and expects an error that names the file.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "Support/ToolRun.h"

namespace
{
// The generator the build runs, and what it wrote into the build's data folder.
const std::filesystem::path kData(COGFORT_DATA_DIR);
// Derived from kData, so it must stay below it: constants in one source file are initialised from
// top to bottom.
const std::filesystem::path kTool = kData.parent_path() / "tools" / "sound-synth" / "sound-synth";
const std::filesystem::path kRecipes = std::filesystem::path(COGFORT_CONTENT_DIR) / "audio";

Testing::ToolRun RunTool(const std::filesystem::path& recipes, const std::filesystem::path& out)
{
    return Testing::RunTool(kTool, recipes, out);
}

std::vector<char> Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(SoundSynthToolTests, EveryRecipeGivesTheSameBytesAsTheBuildWrote)
{
    ASSERT_TRUE(std::filesystem::exists(kTool)) << kTool;
    Testing::TempFolder folder;
    const Testing::ToolRun run = RunTool(kRecipes, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kRecipes))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        ++recipes;
        const std::string wav = entry.path().stem().string() + ".wav";
        const auto fresh = Bytes(folder.Path() / wav);
        // Bytes returns an empty list for a file it cannot open, so two missing files would
        // compare as equal. Asking for more than the 44 bytes of a plain WAV header also rules out
        // a file without samples.
        ASSERT_GT(fresh.size(), 44u) << wav;
        EXPECT_EQ(fresh, Bytes(kData / "audio" / wav)) << wav << " differs from the build's copy";
    }
    // Without this, a folder with no recipes would pass without a single comparison.
    EXPECT_GT(recipes, 0);
}

TEST(SoundSynthToolTests, ABadRecipeFailsWithItsFileAndWritesNothingForIt)
{
    Testing::TempFolder folder;
    const auto recipes = folder.Path() / "recipes";
    std::filesystem::create_directories(recipes);
    // The temporary stream closes at the end of the statement, so the recipe is on disk before the
    // tool starts.
    std::ofstream(recipes / "buzz.json") << R"({"voices": [{"wave": "kazoo", "duration": 0.1}]})";
    const Testing::ToolRun run = RunTool(recipes, folder.Path() / "out");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("buzz.json: unknown wave 'kazoo'"), std::string::npos) << run.Output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out" / "buzz.wav"));

    std::ofstream(recipes / "buzz.json", std::ios::trunc) << R"({"voices": []})";
    const Testing::ToolRun silent = RunTool(recipes, folder.Path() / "out");
    EXPECT_EQ(silent.ExitCode, 1);
    EXPECT_NE(silent.Output.find("buzz.json: the recipe makes no sound"), std::string::npos) << silent.Output;
}
