/*
 * Checks how assets are registered, loaded, shared and released, first through the catalog and
 * then through the static Resources registry. Catalog loads finish on a later frame, so tests hold
 * a task or handle and step frames until it is done, while Resources returns its result at once.
 * The catalog counts references per asset, whichever key was used to ask for it. Data assets are
 * read as JSON from a folder that has to be set before they are loaded.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/Resources.h"

namespace Engine::Tests
{
namespace
{
struct ViewConfig
{
    std::string Title;
    std::vector<int> Sizes;
};
// Generates the JSON conversions from the member names, so a data file has to use exactly "Title"
// and "Sizes" as keys; a missing key throws. The macro has to stay in the struct's namespace for
// the library to find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewConfig, Title, Sizes)

struct Sprite
{
    std::string Name;
};
} // namespace

class AssetCatalogTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // "gear" can also be asked for by its GUID, and its loader counts its runs, which is how
        // the tests tell a shared load from a repeated one.
        Catalog.Register<Sprite>(
            "gear", [this] { return ++Loads, std::make_shared<Sprite>(Sprite{"gear"}); }, {"icons"}, "guid-gear");
        Catalog.Register<Sprite>("cell", [] { return std::make_shared<Sprite>(Sprite{"cell"}); }, {"icons"});
        Catalog.RegisterTemplate("FPS Counter", [](GameObject&) {}, {"debug"});
    }

    // Steps up to ten frames until the task ends. Result rethrows the error of a failed task, so
    // loads that are expected to fail are stepped by hand instead.
    template <class T> T Finish(const Task<T>& task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }

    AssetCatalog Catalog;
    int Loads = 0;
};

TEST_F(AssetCatalogTests, RequestsOfOneKeyShareOneLoadThatEndsOnALaterFrame)
{
    auto first = Catalog.LoadAsync<Sprite>("gear");
    auto byGuid = Catalog.LoadAsync(AssetReference<Sprite>{"guid-gear"});
    // Three requests under two keys are now open before a frame has run; they must end in a single
    // loader run and the same object.
    AssetHandle handle = Catalog.Load("gear");
    EXPECT_FALSE(handle.IsDone());
    EXPECT_FALSE(first.IsCompleted());
    auto sprite = Finish(first);
    EXPECT_EQ(Loads, 1);
    EXPECT_EQ(sprite, Finish(byGuid));
    EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.ResultAs<Sprite>(), sprite);
    EXPECT_EQ(Catalog.FindLoaded<Sprite>(), sprite);
}

TEST_F(AssetCatalogTests, ReleaseDropsTheAssetWithItsLastReference)
{
    Finish(Catalog.LoadAsync<Sprite>("gear"));
    (void)Catalog.Load("gear");
    // Two references are held at this point. Releasing by GUID counts against the same asset as
    // the key, so the first release keeps it and the second drops it.
    Catalog.Release("guid-gear");
    EXPECT_TRUE(Catalog.IsLoaded("gear"));
    Catalog.Release("gear");
    EXPECT_FALSE(Catalog.IsLoaded("gear"));
    Finish(Catalog.LoadAsync<Sprite>("gear"));
    // The asset was really dropped: asking again ran the loader a second time.
    EXPECT_EQ(Loads, 2);
    Catalog.ReleaseAll();
    EXPECT_FALSE(Catalog.IsLoaded("gear"));
}

TEST_F(AssetCatalogTests, UnknownKeysWrongTypesAndFailedLoadsAreLoggedAndNotKept)
{
    // An unregistered key fails inside the call, with no frame needed, even when it looks like a
    // web address.
    auto unknown = Catalog.LoadAsync<Sprite>("https://example.com/remote");
    EXPECT_TRUE(unknown.IsFaulted());
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "No asset is registered under the key 'https://example.com/remote'."));

    // A wrong type is not a failed task: the load ends normally with null, and the mismatch goes
    // to the log.
    EXPECT_EQ(Finish(Catalog.LoadAsync<ViewConfig>("cell")), nullptr);
    // The text contains the full type names with their namespaces, so moving or renaming either
    // struct changes the expected message.
    EXPECT_TRUE(Log->Contains(LogLevel::Error,
                              "The asset 'cell' is a Engine::Tests::(anonymous namespace)::Sprite, not a "
                              "Engine::Tests::(anonymous namespace)::ViewConfig."));

    bool broken = true;
    // The loader refers to a local of this test, so it must not run after the test has ended.
    Catalog.Register<Sprite>("flaky",
                             [&]
                             {
                                 if (broken)
                                 {
                                     throw std::runtime_error("disk");
                                 }
                                 return std::make_shared<Sprite>();
                             });
    auto failed = Catalog.LoadAsync<Sprite>("flaky");
    StepUntil([&] { return failed.IsCompleted(); }, 10);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Failed to load the asset 'flaky': disk"));
    broken = false;
    // The failure was not kept, so the same key runs its loader again and now succeeds.
    EXPECT_NE(Finish(Catalog.LoadAsync<Sprite>("flaky")), nullptr);
}

TEST_F(AssetCatalogTests, LabelsListLocationsInRegistrationOrder)
{
    auto locations = Catalog.Locations("icons");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].PrimaryKey, "gear");
    EXPECT_EQ(locations[1].PrimaryKey, "cell");
    EXPECT_EQ(locations[1].ResourceType, std::type_index(typeid(Sprite)));
    EXPECT_TRUE(Catalog.Locations("none").empty());
    // A location found through a label can be loaded directly, with no need to spell out its key.
    auto handle = Catalog.Load(locations[1]);
    Finish(handle.Completion());
    EXPECT_EQ(handle.ResultAs<Sprite>()->Name, "cell");
    EXPECT_NE(Finish(Catalog.LoadAsync<ObjectTemplate>(Catalog.Locations("debug")[0].PrimaryKey)), nullptr);
}

TEST_F(AssetCatalogTests, WaitForPendingEndsWhenEveryLoadHasEnded)
{
    auto idle = Catalog.WaitForPending();
    // With nothing loading, the wait is complete at once and needs no frame.
    EXPECT_TRUE(idle.IsCompleted());
    (void)Catalog.Load("gear");
    (void)Catalog.Load("cell");
    auto wait = Catalog.WaitForPending();
    EXPECT_FALSE(wait.IsCompleted());
    Finish(wait);
    EXPECT_TRUE(Catalog.IsLoaded("gear"));
    EXPECT_TRUE(Catalog.IsLoaded("cell"));
}

TEST_F(AssetCatalogTests, DataAssetsAreReadFromTheDataFolder)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("cogfort-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the catalog reads it.
    std::ofstream(folder / "ViewConfig.json") << R"({"Title": "Gears", "Sizes": [1, 2, 3]})";
    Catalog.SetDataDirectory(folder);
    Catalog.RegisterData<ViewConfig>("GearMergeViewConfig", "ViewConfig.json");
    // Registering a file that does not exist is accepted; the error shows only when the asset is
    // loaded.
    Catalog.RegisterData<ViewConfig>("Missing", "Missing.json");

    auto config = Finish(Catalog.LoadAsync<ViewConfig>("GearMergeViewConfig"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Title, "Gears");
    EXPECT_EQ(config->Sizes, (std::vector<int>{1, 2, 3}));

    auto missing = Catalog.LoadAsync<ViewConfig>("Missing");
    StepUntil([&] { return missing.IsCompleted(); }, 10);
    EXPECT_TRUE(missing.IsFaulted());
    std::filesystem::remove_all(folder);
}

TEST_F(AssetCatalogTests, TheBuildsDataAssetsLoadFromItsDataFolder)
{
    // The folder comes from a macro that the build defines, so this test reads the real data file
    // and fails if it is absent or is not a JSON object.
    Catalog.SetDataDirectory(COGFORT_DATA_DIR);
    Catalog.RegisterData<nlohmann::ordered_json>("CurrencyConfig", "CurrencyConfig.json");
    auto config = Finish(Catalog.LoadAsync<nlohmann::ordered_json>("CurrencyConfig"));
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->is_object());
}

namespace
{
// Replaces one asset, matched by both path and type, and passes everything else on. It has to call
// LoadBuiltIn, because Resources::Load asks the override first and would come straight back here.
class CursorOverride : public IResourceLoader
{
public:
    std::shared_ptr<void> Load(const std::string& path, std::type_index type) override
    {
        if (path == "Cursor" && type == typeid(Sprite))
        {
            return std::make_shared<Sprite>(Sprite{"custom"});
        }
        return Resources::LoadBuiltIn(path, type);
    }
};
} // namespace

TEST(ResourcesTests, BuiltInsLoadByPathAndTypeThroughTheOverride)
{
    Resources::Register<Sprite>("Cursor", [] { return std::make_shared<Sprite>(Sprite{"built-in"}); });
    Resources::RegisterTemplate("EventSystem", [](GameObject&) {});
    EXPECT_EQ(Resources::Load<Sprite>("Cursor")->Name, "built-in");
    // Repeated loads give the same object, not equal copies.
    EXPECT_EQ(Resources::Load<Sprite>("Cursor"), Resources::Load<Sprite>("Cursor"));
    // The type is part of the lookup, so a known path with another type gives null.
    EXPECT_EQ(Resources::Load<ViewConfig>("Cursor"), nullptr);
    EXPECT_EQ(Resources::Load<ObjectTemplate>("EventSystem")->Name(), "EventSystem");

    Resources::SetOverride(std::make_shared<CursorOverride>());
    EXPECT_EQ(Resources::Load<Sprite>("Cursor")->Name, "custom");
    EXPECT_NE(Resources::Load<ObjectTemplate>("EventSystem"), nullptr);
    // The registry is static and outlives the test. Clear removes the override as well as the
    // built-ins, otherwise the next load would still return "custom".
    Resources::Clear();
    EXPECT_EQ(Resources::Load<Sprite>("Cursor"), nullptr);
}
} // namespace Engine::Tests
