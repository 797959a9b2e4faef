/*
 * Tests how the install state moves loaded tables into a dependency container. The fixture loads
 * the real tables, hands them to a fake provider under their keys, and keeps the originals so that
 * tests can tell a copy from the same object by address. EnterAsync does the first installation
 * and InstallScriptable with true repeats it over existing bindings. The fake finishes its loads
 * without waiting, so tests inspect the task as soon as the call returns.
 */
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Hollin/Utils/LogCaptureFixture.h"
#include "Meta/BalanceTables.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaInstallState.h"

using namespace Meta;

namespace
{
// Hands out the built data assets at once, as a loaded catalog would; a key it lacks fails.
class FakeAssetProvider final : public Hollin::AssetLoading::IAssetProvider
{
public:
    // Filled in SetUp; a test erases an entry before entering the state to make that load fail.
    std::map<std::string, LoadedAsset> Assets;

    Engine::EventView<const std::string&> AssetReleased() override { return _released; }
    void ReleaseAsset(const std::string& /*key*/) override {}
    void ReleaseAll() override {}
    Engine::Task<> WaitForRequestedAssetsLoaded() override { co_return; }

protected:
    // The key is taken by value, so the coroutine owns it. An unknown key yields an empty
    // LoadedAsset instead of throwing here, which leaves the failure to the caller.
    Engine::Task<LoadedAsset> LoadErased(std::string key, Hollin::AssetLoading::AssetUnloadOption /*option*/) override
    {
        auto it = Assets.find(key);
        co_return it == Assets.end() ? LoadedAsset{} : it->second;
    }

private:
    Engine::Event<const std::string&> _released;
};

class MetaInstallStateTests : public LogCaptureFixture
{
protected:
    void SetUp() override
    {
        LogCaptureFixture::SetUp();
        Tables = BalanceTables::LoadAssets(COGFORT_DATA_DIR);
        // Stores the table with the typeid of the pointer's element type, deduced per call, so the
        // type recorded for each asset follows the declared type of the Tables member.
        auto add = [this](std::string_view key, auto table)
        {
            using T = typename decltype(table)::element_type;
            Provider->Assets[std::string(key)] = {table, typeid(T)};
        };
        add(MetaAssetKeys::LevelsMeta, Tables.Levels);
        add(MetaAssetKeys::CurrencyConfig, Tables.Currencies);
        add(MetaAssetKeys::TutorialsMeta, Tables.Tutorials);
        add(MetaAssetKeys::BaseStats, Tables.Stats);
        add(MetaAssetKeys::GearsMeta, Tables.Gears);
        add(MetaAssetKeys::UnitsMeta, Tables.Units);
        add(MetaAssetKeys::TalentsMeta, Tables.Talents);
        add(MetaAssetKeys::GearShopSlots, Tables.GearShopSlots);
    }

    BalanceTables Tables;
    std::shared_ptr<FakeAssetProvider> Provider = std::make_shared<FakeAssetProvider>();
    std::shared_ptr<Engine::DI::Container> Container = std::make_shared<Engine::DI::Container>();
};
} // namespace

TEST_F(MetaInstallStateTests, BindsCopiesOfThreeTablesAndTheAssetsOfFive)
{
    MetaInstallState state(Provider);
    Engine::Task<> enter = state.EnterAsync(MetaInstallPayload{Container});
    ASSERT_TRUE(enter.IsCompletedSuccessfully());

    auto levels = Container->Resolve<ILevelsMeta>();
    // Resolving twice must give one object, not a new copy for each request.
    EXPECT_EQ(levels, Container->Resolve<ILevelsMeta>());
    // The cast brings both sides to the interface type, so the comparison is between addresses of
    // the same base. Levels, currencies and tutorials must differ from the assets; the other five
    // tables must be the assets themselves.
    EXPECT_NE(levels.get(), static_cast<ILevelsMeta*>(Tables.Levels.get()));
    EXPECT_EQ(levels->Levels().size(), Tables.Levels->Levels().size());
    // The copy goes down to the single levels, so changing a bound level does not touch the asset.
    EXPECT_NE(levels->Levels()[0].get(), Tables.Levels->Levels()[0].get());
    EXPECT_NE(Container->Resolve<ICurrencyConfig>().get(), static_cast<ICurrencyConfig*>(Tables.Currencies.get()));
    EXPECT_NE(Container->Resolve<ITutorialsMeta>().get(), static_cast<ITutorialsMeta*>(Tables.Tutorials.get()));
    EXPECT_EQ(Container->Resolve<BaseStats>(), Tables.Stats);
    EXPECT_EQ(Container->Resolve<GearsMeta>(), Tables.Gears);
    EXPECT_EQ(Container->Resolve<UnitsMeta>(), Tables.Units);
    EXPECT_EQ(Container->Resolve<TalentsMeta>(), Tables.Talents);
    EXPECT_EQ(Container->Resolve<GearShopSlotStats>(), Tables.GearShopSlots);
}

TEST_F(MetaInstallStateTests, AFailedLoadFailsTheWholeAndTheOthersStayBound)
{
    Provider->Assets.erase(std::string(MetaAssetKeys::UnitsMeta));
    MetaInstallState state(Provider);
    Engine::Task<> enter = state.EnterAsync(MetaInstallPayload{Container});
    // One missing table faults the whole task, but the tables that did load keep their bindings,
    // so a faulted entry leaves the container partly filled.
    ASSERT_TRUE(enter.IsFaulted());
    EXPECT_FALSE(Container->HasBinding<UnitsMeta>());
    EXPECT_TRUE(Container->HasBinding<TalentsMeta>());
    EXPECT_TRUE(Container->HasBinding<ILevelsMeta>());
}

TEST_F(MetaInstallStateTests, AReloadWritesOverTheBoundObjects)
{
    MetaInstallState state(Provider);
    ASSERT_TRUE(state.EnterAsync(MetaInstallPayload{Container}).IsCompletedSuccessfully());
    auto bound = Container->Resolve<ILevelsMeta>();
    const size_t count = bound->Levels().size();
    // Empties the bound copy only. The provider's table keeps its levels, which is where the
    // reload gets them back.
    std::static_pointer_cast<LevelsMeta>(bound)->SetLevels({});
    ASSERT_TRUE(state.InstallScriptable(MetaInstallPayload{Container}, true).IsCompletedSuccessfully());
    // The address must stay the same so that whoever resolved the table before the reload sees the
    // new content.
    EXPECT_EQ(Container->Resolve<ILevelsMeta>(), bound);
    EXPECT_EQ(bound->Levels().size(), count);
}
