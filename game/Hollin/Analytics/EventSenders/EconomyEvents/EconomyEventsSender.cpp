/*
 * Listens to purchases and collections of the economy and logs them on the publisher channel. Both
 * paths first drop transactions whose source name is ignored, then pass through CleanTransaction,
 * which filters the product lists and runs the registered patchers. A purchase paid with a
 * rewarded video changes path and is logged as a collection.
 */
#include "Hollin/Analytics/EventSenders/EconomyEvents/EconomyEventsSender.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "Hollin/Analytics/Base/EventData/EconomyEventData.h"
#include "Hollin/Analytics/Base/EventData/ItemCollectedEventData.h"
#include "Hollin/Analytics/EventSenders/EconomyEvents/AnalyticsResourceExtensions.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
EconomyEventsSender::EconomyEventsSender(std::shared_ptr<Economy::EconomyService> economy,
                                         std::shared_ptr<IAnalyticsService> analytics)
    : BaseEventsSender(std::move(analytics))
{
    _purchasedSubscription = economy->Purchased.Subscribe(
        [this](const std::shared_ptr<Economy::CompletedTransaction>& t) { OnPurchased(t); });
    _collectedSubscription =
        economy->Collected.Subscribe([this](const Economy::TransactionPayload& p) { OnCollected(p); });
}

std::vector<std::string>& EconomyEventsSender::IgnoreEventsWithNames()
{
    // One list for all senders, created on first use. Callers get a reference, so a name added to
    // it affects purchases and collections from then on.
    static std::vector<std::string> names;
    return names;
}

void EconomyEventsSender::RegisterPatcher(std::shared_ptr<ITransactionPatcher> patcher)
{
    _patchers.push_back(std::move(patcher));
}

void EconomyEventsSender::UnregisterPatcher(const std::shared_ptr<ITransactionPatcher>& patcher)
{
    // Removes every entry equal to the pointer, so a patcher registered twice is gone after one
    // call; an unknown one changes nothing.
    _patchers.erase(std::remove(_patchers.begin(), _patchers.end(), patcher), _patchers.end());
}

bool EconomyEventsSender::IsIgnored(const Economy::CompletedTransaction& transaction)
{
    const auto& names = IgnoreEventsWithNames();
    return std::find(names.begin(), names.end(), transaction.ProductSource().Name) != names.end();
}

void EconomyEventsSender::OnPurchased(const std::shared_ptr<Economy::CompletedTransaction>& transaction)
{
    if (IsIgnored(*transaction))
    {
        return;
    }
    const auto& spent = transaction->Spent();
    // One RewardedVideo among the spent products is enough. The cast also matches subclasses,
    // unlike the exact-class filter in AnalyticsResourceExtensions.
    const bool paidWithVideo = std::any_of(spent.begin(), spent.end(),
                                           [](const Economy::ProductPtr& product)
                                           { return dynamic_cast<const Economy::RewardedVideo*>(product.get()); });
    if (paidWithVideo)
    {
        // A rewarded video is not a price the player paid: what it brought is reported as a collection.
        if (transaction->Received().empty())
        {
            return;
        }
        // Rebuilt with an empty spent list, so a video that brought 50 coins is logged as 50 coins
        // collected with nothing spent.
        const Economy::CompletedTransaction received(transaction->Metadata(), {}, transaction->Received(),
                                                     transaction->ChangedManagers(), transaction->ProductSource());
        SendCollected(received);
        return;
    }
    const auto cleaned = CleanTransaction(*transaction);
    // Tested after cleaning: a purchase that spent only an InterstitialVideo and received nothing
    // ends here without an event, though its patchers have already run.
    if (cleaned.Spent().empty() && cleaned.Received().empty())
    {
        return;
    }
    Analytics->Quarlo().LogEvent(std::make_shared<EconomyEventData>(cleaned));
}

void EconomyEventsSender::OnCollected(const Economy::TransactionPayload& payload)
{
    // The flag is tested first, so the transaction is not even read when the payload asks for no
    // analytics.
    if (!payload.SendAnalytics || IsIgnored(*payload.Transaction))
    {
        return;
    }
    SendCollected(*payload.Transaction);
}

void EconomyEventsSender::SendCollected(const Economy::CompletedTransaction& transaction)
{
    const auto cleaned = CleanTransaction(transaction);
    Analytics->Quarlo().LogEvent(std::make_shared<ItemCollectedEventData>(cleaned));
}

Economy::CompletedTransaction EconomyEventsSender::CleanTransaction(const Economy::CompletedTransaction& transaction)
{
    Economy::CompletedTransaction copy(transaction.Metadata(),
                                       AnalyticsResourceExtensions::RemoveIgnoresResources(transaction.Spent()),
                                       AnalyticsResourceExtensions::RemoveIgnoresResources(transaction.Received()),
                                       transaction.ChangedManagers(), transaction.ProductSource());
    // Patchers see the transaction as the economy made it; one that fails does not stop the others.
    const auto patchers = _patchers;
    // The loop runs over a copy, so a patcher may register or unregister patchers during its call
    // without invalidating the iteration. Such a change takes effect with the next transaction,
    // and the copied pointers keep each patcher alive until the loop ends.
    for (const auto& patcher : patchers)
    {
        try
        {
            patcher->PatchTransaction(transaction);
        }
        catch (const std::exception& e)
        {
            Engine::Log::ErrorF("Transaction Patch Exception. Patcher: {}. Ex: {}",
                                Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*patcher)), e.what());
        }
        catch (...)
        {
            // A patcher may throw anything; the next one and the report must still run.
            Engine::Log::ErrorF("Transaction Patch Exception. Patcher: {}. Ex: {}",
                                Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*patcher)),
                                "unknown exception");
        }
    }
    return copy;
}
} // namespace Hollin::Analytics
