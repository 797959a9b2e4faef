/*
 * Declares the listener that sits between the economy and the analytics channels. Purchases arrive
 * as completed transactions and collections as payloads, each through a subscription of its own.
 * The list of ignored names is static and handed out by mutable reference, so a change to it
 * affects the whole program, while patchers belong to one sender.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Hollin/Analytics/EventSenders/BaseEventsSender.h"
#include "Hollin/Analytics/EventSenders/EconomyEvents/ITransactionPatcher.h"
#include "Hollin/Economy/EconomyService.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Reports the player's purchases ("economy") and collections ("item_collected") on the publisher channel.
class EconomyEventsSender : public BaseEventsSender
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Economy::EconomyService>, std::shared_ptr<IAnalyticsService>>;

    EconomyEventsSender(std::shared_ptr<Economy::EconomyService> economy, std::shared_ptr<IAnalyticsService> analytics);
    EconomyEventsSender(const EconomyEventsSender&) = delete;
    EconomyEventsSender& operator=(const EconomyEventsSender&) = delete;

    // Source names whose transactions are not reported.
    static std::vector<std::string>& IgnoreEventsWithNames();

    void RegisterPatcher(std::shared_ptr<ITransactionPatcher> patcher);
    void UnregisterPatcher(const std::shared_ptr<ITransactionPatcher>& patcher);

private:
    void OnPurchased(const std::shared_ptr<Economy::CompletedTransaction>& transaction);
    void OnCollected(const Economy::TransactionPayload& payload);
    void SendCollected(const Economy::CompletedTransaction& transaction);
    // Takes the transaction as const and returns a new value, so the object shared with the
    // economy is not altered through this parameter.
    [[nodiscard]] Economy::CompletedTransaction CleanTransaction(const Economy::CompletedTransaction& transaction);
    [[nodiscard]] static bool IsIgnored(const Economy::CompletedTransaction& transaction);

    // Ownership is shared: a patcher stays alive for as long as it is listed here.
    std::vector<std::shared_ptr<ITransactionPatcher>> _patchers;
    // Declared after _patchers and so destroyed before it, which ends the subscriptions while the
    // list still exists.
    Engine::Subscription _purchasedSubscription;
    Engine::Subscription _collectedSubscription;
};
} // namespace Hollin::Analytics
