/*
 * Checks how the asset provider shares, releases and retries loads from a catalog whose factories
 * count the objects they make. A load returns a task that finishes as frames are stepped, so a
 * test can look at the request list while loads are pending and then run them to the end. Released
 * keys are collected through the provider's event, which also shows their order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Support/RuntimeFixture.h"
#include "engine/Assets/AssetCatalog.h"

namespace
{
using namespace Hollin::AssetLoading;

struct Config
{
    int Value = 0;
};

class AssetProviderTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        for (const char* key : {"A", "B", "C", "AudioService"})
        {
            catalog.Register<Config>(key,
                                     [this]
                                     {
                                         // The counter rises with each factory call, so two loads
                                         // that share a request leave it at 1.
                                         ++made;
                                         return std::make_shared<Config>(Config{made});
                                     });
        }
        provider.AssetReleased().Add([this](const std::string& key) { released.push_back(key); });
    }

    // Steps frames until the task ends, then hands out its result. A load that isn't run this way
    // stays pending.
    template <class T> std::shared_ptr<T> Run(Engine::Task<std::shared_ptr<T>> task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 10));
        return task.Result();
    }

    // Declared before the provider, which is built from it, so the catalog exists first and is
    // destroyed last.
    Engine::AssetCatalog catalog;
    AssetProvider provider{catalog};
    int made = 0;
    std::vector<std::string> released;
};

TEST_F(AssetProviderTests, OverlappingLoadsOfAKeyShareOneRequest)
{
    auto first = provider.Load<Config>("A", AssetUnloadOption::Default);
    // The request already exists, so this call joins it. Its own option, Never, has no effect on
    // the stored one.
    auto second = provider.Load<Config>("A", AssetUnloadOption::Never);
    EXPECT_EQ(provider.Requests().size(), 1u) << "listed before any wait";
    EXPECT_FALSE(first.IsCompleted());
    auto a = Run(first);
    auto b = Run(second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(provider.Requests()[0]->UnloadOption(), AssetUnloadOption::Default) << "the first caller's option";
}

TEST_F(AssetProviderTests, ReleaseSparesNeverAndGoesFromTheLastRequest)
{
    Run(provider.Load<Config>("AudioService", AssetUnloadOption::Never));
    Run(provider.Load<Config>("A", AssetUnloadOption::Default));
    Run(provider.Load<Config>("B", AssetUnloadOption::Default));
    provider.ReleaseAsset("AudioService");
    EXPECT_TRUE(released.empty());
    provider.ReleaseAll();
    // Loaded as AudioService, A, B and released from the end: B, then A. AudioService was loaded
    // with Never, so it stays in the list.
    EXPECT_EQ(released, (std::vector<std::string>{"B", "A"}));
    ASSERT_EQ(provider.Requests().size(), 1u);
    EXPECT_EQ(provider.Requests()[0]->Key(), "AudioService");
}

TEST_F(AssetProviderTests, WrongTypesAndFailuresGiveNullAndAFailedKeyCanBeRetried)
{
    // The catalog holds a Config under this key, so asking for an int gives null and a logged
    // error.
    EXPECT_EQ(Run(provider.Load<int>("A", AssetUnloadOption::Default)), nullptr);
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Asset A is a"));
    EXPECT_EQ(Run(provider.Load<Config>("Missing", AssetUnloadOption::Default)), nullptr);
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "Failed to load asset Missing"));
    // Registering the key after the failure helps only because the failed request isn't reused for
    // the next load.
    catalog.Register<Config>("Missing", [] { return std::make_shared<Config>(Config{42}); });
    auto retried = Run(provider.Load<Config>("Missing", AssetUnloadOption::Default));
    ASSERT_NE(retried, nullptr);
    EXPECT_EQ(retried->Value, 42);
}

TEST_F(AssetProviderTests, WaitingForRequestedAssetsIncludesLoadsStartedMeanwhile)
{
    auto idle = provider.WaitForRequestedAssetsLoaded();
    EXPECT_TRUE(idle.IsCompleted());
    auto a = provider.Load<Config>("A", AssetUnloadOption::Default);
    auto all = provider.WaitForRequestedAssetsLoaded();
    // Started after the wait was already created, yet the wait must not end before this load does.
    auto c = provider.Load<Config>("C", AssetUnloadOption::Default);
    ASSERT_TRUE(StepUntil([&] { return all.IsCompleted(); }, 10));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(c.IsCompleted());
}
} // namespace
