/*
 * Tests the link between saved record types and their save files, and the setup that builds stores
 * and services from it. The first test goes through the table of file names and compares it with
 * the names fixed at compile time. The second uses a record that can be serialised but has no
 * table entry, to see the failure path. The last writes a settings file, runs both binding
 * functions and checks the services they register.
 */
#include "Progress/ProgressInstallState.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Hollin/Services/EngineServicesInstaller.h"
#include "Progress/CompletedLevel.h"
#include "Progress/LevelStats.h"
#include "Progress/SavedCurrency.h"
#include "Progress/SavedTalent.h"
#include "Progress/SavedTutorial.h"
#include "Progress/SavedUnit.h"
#include "Progress/SavedUserSettings.h"
#include "Progress/UserLevelSelection.h"
#include "Progress/UserSettings.h"
#include "Support/RuntimeFixture.h"

namespace ProgressInstallStateTesting
{
// A record no save file is made for.
struct UnlistedRecord
{
    int Value = 0;
};
// The conversions sit in the record's namespace, where the JSON library finds them by argument
// lookup. With them in place, the missing table entry is all that can stop this record.
void to_json(nlohmann::ordered_json& json, const UnlistedRecord& record)
{
    json = nlohmann::ordered_json{{"value", record.Value}};
}
void from_json(const nlohmann::ordered_json& json, UnlistedRecord& record)
{
    record.Value = json.value("value", 0);
}

} // namespace ProgressInstallStateTesting

namespace
{
using namespace Progress;
using ProgressInstallStateTesting::UnlistedRecord;

// Checks that the runtime lookup and the compile-time DataInfoOf agree. ASSERT_TRUE leaves only
// this helper, so the calling test goes on to the next record; the name tells which one failed.
template <class T> void ExpectListed(const char* name)
{
    DataInfo info;
    ASSERT_TRUE(DataConstants::GetDataInfo<T>(info)) << name;
    EXPECT_EQ(info, DataInfoOf<T>::Value) << name;
}

class ProgressInstallStateTests : public Testing::RuntimeFixture
{
protected:
    void Run(Engine::Task<> task)
    {
        // Steps the runtime until the task is done. If the limit runs out, the assertion returns
        // before Result is read; otherwise Result rethrows a failure stored in the task.
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 60));
        task.Result();
    }
};

TEST_F(ProgressInstallStateTests, EverySavedRecordFindsItsFileInTheTable)
{
    ExpectListed<SavedUserSettings>("SavedUserSettings");
    ExpectListed<LevelStats>("LevelStats");
    ExpectListed<UserLevelSelection>("UserLevelSelection");
    ExpectListed<SavedCurrency>("SavedCurrency");
    ExpectListed<SavedTutorial>("SavedTutorial");
    ExpectListed<CompletedLevel>("CompletedLevel");
    ExpectListed<SavedUnit>("SavedUnit");
    ExpectListed<SavedTalent>("SavedTalent");
    // Matches the eight calls above, so a record added to the table needs a call here and a new
    // count.
    EXPECT_EQ(DataConstants::DataInfos().size(), 8u);
    DataInfo wallet;
    ASSERT_TRUE(DataConstants::GetDataInfo<SavedCurrency>(wallet));
    EXPECT_EQ(wallet, (DataInfo{"status", "Wallet"}));

    // Filled beforehand so that a lookup which wrote blanks on a miss would show.
    DataInfo untouched{"kept", "as is"};
    EXPECT_FALSE(DataConstants::GetDataInfo<UnlistedRecord>(untouched));
    EXPECT_EQ(untouched, (DataInfo{"kept", "as is"})) << "a miss leaves the caller's value alone";
}

TEST_F(ProgressInstallStateTests, ARecordMissingFromTheTableIsLoggedAndGetsNoFile)
{
    EXPECT_THROW((void)ProgressInstallState::CreateStorage<UnlistedRecord>(Engine::SaveWriter::Shared()),
                 std::invalid_argument);
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "DataInfo For Type: "));
    const auto errors = Log->Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searches for the end of the message because the type name may be printed with its namespace
    // in front.
    EXPECT_NE(errors[0].find("UnlistedRecord not found."), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(Data->Path() / "JsonSaves" / ".json"));
}

TEST_F(ProgressInstallStateTests, OneRecordStoresBindTheirServiceOverTheLoadedRecord)
{
    // Must be on disk before the binding runs, since binding loads the record. Disabled vibrations
    // and muted sound are the reverse of the record's defaults, so defaults could not pass for
    // loaded values.
    Testing::TempFolder::WriteText(Data->Path() / "JsonSaves" / "status" / "User Settings.json",
                                   "{\n  \"Data\": {\n    \"vibrations_enabled\": false,\n    \"music_muted\": true,\n"
                                   "    \"sound_muted\": true\n  }\n}");
    // Both functions bind the same interfaces, so each gets a container of its own.
    auto simple = std::make_shared<Engine::DI::Container>();
    Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(*simple);
    Run(ProgressInstallState::BindSimpleStorage<UserSettings, SavedUserSettings>(simple));
    auto progress = std::make_shared<Engine::DI::Container>();
    Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(*progress);
    Run(ProgressInstallState::BindSimpleStorageProgress<UserSettings, SavedUserSettings>(progress));

    for (const auto& container : {simple, progress})
    {
        auto audio = container->Resolve<Hollin::AudioService::IAudioSettings>();
        EXPECT_TRUE(audio->SoundMuted());
        EXPECT_TRUE(audio->MusicMuted());
        EXPECT_FALSE(container->Resolve<Hollin::Vibrations::IVibrationSettings>()->VibrationEnabled());
        // The two interface pointers have different types and may hold different addresses within
        // one object; casting both to UserSettings makes them comparable.
        EXPECT_EQ(dynamic_cast<UserSettings*>(audio.get()),
                  dynamic_cast<UserSettings*>(container->Resolve<Hollin::Vibrations::IVibrationSettings>().get()))
            << "one instance serves both interfaces";
    }
    EXPECT_FALSE(Log->ContainsSubstring(Engine::LogLevel::Error, ""));
}
} // namespace
