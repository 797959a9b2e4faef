/*
 * Unlocks a clicked gear once its rewarded video has been bought. OnGameStart subscribes to the
 * placement's clicks, OnItemClicked filters them, and Unlock runs the purchase as a coroutine with
 * _isBuying shutting out further clicks until it ends.
 */
#include "Core/GameGrid/Reroll/RvClickListener.h"

#include <nlohmann/json.hpp>

#include "Core/GameGrid/GridItems/GridItem/GridItem.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Hollin/Economy/AnalyticsOnlyProduct.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Meta/ILevelConfig.h"

namespace Core::GameGrid
{
namespace
{
constexpr const char* kSourceName = "Gameplay";
}

void RvClickListener::Construct(std::shared_ptr<IGridPlacement> placement,
                                std::shared_ptr<Hollin::Economy::EconomyService> economy)
{
    _placement = std::move(placement);
    _economy = std::move(economy);
}

void RvClickListener::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
    // Removing first keeps a restarted level from subscribing twice and handling each click twice.
    _placement->ItemClicked().Remove(this, &RvClickListener::OnItemClicked);
    _placement->ItemClicked().Add(this, &RvClickListener::OnItemClicked);
}

void RvClickListener::OnItemClicked(GridItem& item)
{
    if (item.IsUnlocked() || _isBuying)
    {
        return;
    }
    Unlock(Engine::Ref<RvClickListener>(this), Engine::Ref<GridItem>(&item)).Forget();
}

// Both arguments are Refs because the listener and the item may each be destroyed while the video
// plays.
Engine::Task<> RvClickListener::Unlock(Engine::Ref<RvClickListener> self, Engine::Ref<GridItem> item)
{
    self->_isBuying = true;
    nlohmann::ordered_json analytics = nlohmann::ordered_json::object();
    // Falls back to 0 when no level config is set.
    analytics["user_level"] = self->_levelConfig ? self->_levelConfig->Base().Number() : 0;
    auto video = std::make_shared<Hollin::Economy::RewardedVideo>(kProductName, kProductName,
                                                                  nlohmann::ordered_json::object(), analytics);
    auto product = std::make_shared<Hollin::Economy::AnalyticsOnlyProduct>(kProductName, 1);
    Hollin::Economy::ProductSource source(kSourceName, kProductName);
    // A local shared copy, so the service outlives the await even if this listener does not.
    auto economy = self->_economy;
    auto purchase = Hollin::Economy::EconomyServiceExtensions::BuyProductAsync(
        *economy, Hollin::Economy::ProductList{video}, product, source);
    Hollin::Economy::TransactionPtr transaction;
    try
    {
        transaction = co_await purchase;
    }
    catch (...)
    {
        // The flag must be cleared on failure as well; left set, it would block every later
        // unlock. The exception is then passed on.
        if (auto* listener = self.Get())
        {
            listener->_isBuying = false;
        }
        throw;
    }
    if (auto* listener = self.Get())
    {
        listener->_isBuying = false;
    }
    auto* gear = item.Get();
    // The state is tested again after the wait: the item may be gone or unlocked by other means in
    // the meantime. The unlock does not depend on the listener still existing.
    if (gear != nullptr && transaction && transaction->Success() && !gear->IsUnlocked())
    {
        gear->Unlock();
    }
}
} // namespace Core::GameGrid
