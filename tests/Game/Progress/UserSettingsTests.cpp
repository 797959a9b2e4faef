/*
 * Drives a settings object over an in-memory store and checks what it reports, what it writes and
 * which events it raises. The fixture hooks both mute events into one list of strings, so a test
 * can compare their order and values in a single step. Reading a saved record back is tested on
 * the record type alone, without the settings object.
 */
#include "Progress/UserSettings.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Progress/SaveFileLayout.h"
#include "Support/Game/MemoryStorage.h"

namespace
{
using Progress::SavedUserSettings;

class UserSettingsTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings.SoundStateChanged().Add([this]
                                         { Events.push_back("sound " + std::to_string(Settings.SoundMuted())); });
        Settings.MusicStateChanged().Add([this]
                                         { Events.push_back("music " + std::to_string(Settings.MusicMuted())); });
    }

    std::shared_ptr<Testing::MemoryStorage<SavedUserSettings>> Store =
        std::make_shared<Testing::MemoryStorage<SavedUserSettings>>();
    // Members are built in declaration order, so Store has to stay above this line to exist when
    // it is passed in.
    Progress::UserSettings Settings{Store};
    std::vector<std::string> Events;
};

TEST_F(UserSettingsTests, ANewPlayerHearsEverythingAndFeelsVibrationsWithNothingWritten)
{
    EXPECT_TRUE(Settings.VibrationEnabled());
    EXPECT_FALSE(Settings.SoundMuted());
    EXPECT_FALSE(Settings.MusicMuted());
    EXPECT_TRUE(Store->Saves.empty());
}

TEST_F(UserSettingsTests, EveryChangeIsSavedAtOnceAndOnlyRealChangesCount)
{
    Settings.SetSoundMuted(true);
    Settings.SetSoundMuted(true);
    Settings.SetSoundMuted(false);
    Settings.SetVibrationEnabled(true);
    Settings.SetVibrationEnabled(false);
    Settings.SetMusicMuted(true);

    EXPECT_EQ(Events, (std::vector<std::string>{"sound 1", "sound 0", "music 1"}));
    // Six calls give four writes: the second mute repeats the first, and switching vibration on
    // matches the default. The vibration change is written too, but leaves nothing in Events
    // because SetUp listens to sound and music only.
    ASSERT_EQ(Store->Saves.size(), 4u);
    EXPECT_EQ(Store->Saves.back(), "{\n"
                                   "  \"Data\": {\n"
                                   "    \"vibrations_enabled\": false,\n"
                                   "    \"music_muted\": true,\n"
                                   "    \"sound_muted\": false\n"
                                   "  }\n"
                                   "}");
}

TEST_F(UserSettingsTests, ASavedRecordReadsBackWithDefaultsForMissingSwitches)
{
    auto read = SavedUserSettings::FromJson(Progress::SaveFileLayout::Read(R"({"Data": {"sound_muted": true}})"));
    EXPECT_TRUE(read.VibrationsEnabled);
    EXPECT_FALSE(read.MusicMuted);
    EXPECT_TRUE(read.SoundMuted);
}
} // namespace
