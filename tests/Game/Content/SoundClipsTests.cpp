/*
 * Checks sound files against the names the content plays. One list of names feeds the
 * parameterised test, which loads each clip from the build's data directory and measures its
 * loudness, and the recipe test, which compares the list with the JSON files on disk. The last
 * test points the catalog at a temporary folder to see how a missing or malformed file is
 * reported.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AudioService/CommonSoundIds.h"
#include "Support/RuntimeFixture.h"
#include "Support/TempFolder.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Assets/AssetCatalog.h"

namespace
{
using Content::SoundClips;
namespace Ids = Hollin::AudioService::CommonSoundIds;

// Every clip name the content plays: the common sounds and the content's own.
std::vector<std::string> ContentClipNames()
{
    std::vector<std::string> names{Ids::MenuUpgrade,      Ids::GameplayWin, Ids::GameplayLose,     Ids::ButtonClick,
                                   Ids::ButtonClickClose, Ids::ButtonPlay,  Ids::ButtonGoToAction, Ids::Achievement};
    names.insert(names.end(), Content::SoundNames::kAll.begin(), Content::SoundNames::kAll.end());
    return names;
}

// Root mean square of the 16-bit samples after the 44-byte header the generator writes, in full scale.
double Rms(const std::filesystem::path& file)
{
    // The samples are read straight into int16_t, so the host must use the file's byte order. A
    // file that cannot be opened gives no samples and the result 0, which fails the loudness
    // check.
    std::ifstream in(file, std::ios::binary);
    in.seekg(44);
    double sum = 0.0;
    size_t count = 0;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
    {
        // Scales to the range -1 to 1: a wave alternating between 16384 and -16384 has an RMS of
        // 0.5, and the limit of 0.02 used below lies near 655 sample steps.
        const double x = sample / 32768.0;
        sum += x * x;
        ++count;
    }
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

class SoundClipsTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
    }
};

TEST_P(SoundClipsTests, TheBuildWroteTheClipAndItIsAudible)
{
    const std::string& name = GetParam();
    const auto clip = SoundClips::Get(name);
    ASSERT_FALSE(clip->Path.empty()) << name << " has no file";
    EXPECT_EQ(clip->Name, name);
    EXPECT_GT(clip->Length, 0.02f);
    EXPECT_LT(clip->Length, 120.0f);
    EXPECT_GT(Rms(clip->Path), 0.02) << name << " is (nearly) silent";
    // Compares the pointers, not the contents.
    EXPECT_EQ(SoundClips::Get(name), clip) << "one shared clip per name";
    EXPECT_TRUE(Log->Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(ContentClips, SoundClipsTests, ::testing::ValuesIn(ContentClipNames()),
                         [](const auto& info)
                         {
                             std::string name = info.param;
                             for (char& c : name)
                             {
                                 // GoogleTest allows only letters, digits and underscores in these
                                 // names, so button-go-to-action becomes button_go_to_action. The
                                 // results must also be unique within the suite.
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

class SoundClipsLookupTests : public Testing::RuntimeFixture
{
};

TEST_F(SoundClipsLookupTests, EveryRecipeIsAClipTheContentPlays)
{
    const auto names = ContentClipNames();
    const std::set<std::string> used(names.begin(), names.end());
    std::set<std::string> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COGFORT_CONTENT_DIR) / "audio"))
    {
        if (entry.path().extension() == ".json")
        {
            recipes.insert(entry.path().stem().string());
        }
    }
    // Equality works both ways: it fails for a recipe that is not in the list and for a listed
    // name that has no recipe.
    EXPECT_EQ(recipes, used);
}

TEST_F(SoundClipsLookupTests, AMissingFileIsAnErrorAndASilentClipThatStillHasALength)
{
    Testing::TempFolder folder;
    Engine::AssetCatalog::Global().SetDataDirectory(folder.Path());
    const auto clip = SoundClips::Get("no-such-sound");
    EXPECT_TRUE(clip->Path.empty());
    EXPECT_GT(clip->Length, 0.0f);
    ASSERT_EQ(Log->Entries().size(), 1u);
    EXPECT_NE(Log->Entries().front().Message.find("Missing sound clip 'no-such-sound'"), std::string::npos);

    // The temporary stream closes at the end of this statement, so the text is written out before
    // the next line reads the file.
    std::ofstream(folder.Path() / "broken.wav") << "not a wave";
    EXPECT_FALSE(SoundClips::ReadWavLength(folder.Path() / "broken.wav").has_value());
    // The catalog is global and would otherwise keep the temporary folder's path after the test.
    Engine::AssetCatalog::Global().SetDataDirectory({});
}
} // namespace
