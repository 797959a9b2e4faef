/*
 * Loads the balance tables at boot and puts them in the container. EnterAsync does the first
 * install, which binds them; InstallScriptable with reload set refreshes the objects already
 * bound, so it needs an earlier install. One task is made per table, and the step ends after all
 * of them.
 */
#include "Meta/MetaInstallState.h"

#include <vector>

#include "Meta/MetaAssetKeys.h"
#include "engine/Async/WhenAll.h"

namespace Meta
{
Engine::Task<> MetaInstallState::EnterAsync(MetaInstallPayload payload)
{
    Engine::Task<> install = InstallScriptable(std::move(payload), false);
    co_await install;
}

Engine::Task<> MetaInstallState::InstallScriptable(MetaInstallPayload payload, bool reload)
{
    // Refers into the payload that the coroutine holds by value, so it stays valid across the
    // wait.
    const auto& c = payload.Container;
    std::vector<Engine::Task<>> loads;
    loads.push_back(LoadAndInstall<LevelsMeta, ILevelsMeta>(c, std::string(MetaAssetKeys::LevelsMeta), reload, true));
    loads.push_back(
        LoadAndInstall<CurrencyConfig, ICurrencyConfig>(c, std::string(MetaAssetKeys::CurrencyConfig), reload, true));
    loads.push_back(
        LoadAndInstall<TutorialsMeta, ITutorialsMeta>(c, std::string(MetaAssetKeys::TutorialsMeta), reload, true));
    // From here on the table has no separate interface: it is bound under its own type, and the
    // final false skips the copy.
    loads.push_back(LoadAndInstall<BaseStats, BaseStats>(c, std::string(MetaAssetKeys::BaseStats), reload, false));
    loads.push_back(LoadAndInstall<GearsMeta, GearsMeta>(c, std::string(MetaAssetKeys::GearsMeta), reload, false));
    loads.push_back(LoadAndInstall<UnitsMeta, UnitsMeta>(c, std::string(MetaAssetKeys::UnitsMeta), reload, false));
    loads.push_back(
        LoadAndInstall<TalentsMeta, TalentsMeta>(c, std::string(MetaAssetKeys::TalentsMeta), reload, false));
    loads.push_back(LoadAndInstall<GearShopSlotStats, GearShopSlotStats>(c, std::string(MetaAssetKeys::GearShopSlots),
                                                                         reload, false));
    Engine::Task<> all = Engine::WhenAll(std::move(loads));
    co_await all;
}
} // namespace Meta
