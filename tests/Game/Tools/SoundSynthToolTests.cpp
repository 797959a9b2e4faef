#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace
{
// The generator the build runs, and what it wrote into the build's data folder.
const std::filesystem::path kData(COGFORT_DATA_DIR);
const std::filesystem::path kTool = kData.parent_path() / "tools" / "sound-synth" / "sound-synth";
const std::filesystem::path kRecipes = std::filesystem::path(COGFORT_CONTENT_DIR) / "audio";

struct RunResult
{
    int ExitCode = -1;
    std::string Output;
};

RunResult RunTool(const std::filesystem::path& recipes, const std::filesystem::path& out)
{
    const std::string command = "\"" + kTool.string() + "\" \"" + recipes.string() + "\" \"" + out.string() + "\" 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
    {
        return result;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
    {
        result.Output += buffer.data();
    }
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
    const RunResult run = RunTool(kRecipes, folder.Path());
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
        ASSERT_GT(fresh.size(), 44u) << wav;
        EXPECT_EQ(fresh, Bytes(kData / "audio" / wav)) << wav << " differs from the build's copy";
    }
    EXPECT_GT(recipes, 0);
}

TEST(SoundSynthToolTests, ABadRecipeFailsWithItsFileAndWritesNothingForIt)
{
    Testing::TempFolder folder;
    const auto recipes = folder.Path() / "recipes";
    std::filesystem::create_directories(recipes);
    std::ofstream(recipes / "buzz.json") << R"({"voices": [{"wave": "kazoo", "duration": 0.1}]})";
    const RunResult run = RunTool(recipes, folder.Path() / "out");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("buzz.json: unknown wave 'kazoo'"), std::string::npos) << run.Output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out" / "buzz.wav"));

    std::ofstream(recipes / "buzz.json", std::ios::trunc) << R"({"voices": []})";
    const RunResult silent = RunTool(recipes, folder.Path() / "out");
    EXPECT_EQ(silent.ExitCode, 1);
    EXPECT_NE(silent.Output.find("buzz.json: the recipe makes no sound"), std::string::npos) << silent.Output;
}
