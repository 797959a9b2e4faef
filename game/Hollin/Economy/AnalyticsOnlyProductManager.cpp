/*
 * Both hooks ignore their arguments and return a task made from a successful response without
 * additional data, so they report success whatever the name or amount of the item.
 */
#include "Hollin/Economy/AnalyticsOnlyProductManager.h"

#include "Hollin/Economy/CompletedEconomyResponse.h"

namespace Hollin::Economy
{
Engine::Task<ResponsePtr> AnalyticsOnlyProductManager::AddInternal(std::shared_ptr<AnalyticsOnlyProduct> /*product*/,
                                                                   ResourceAddMode /*addMode*/)
{
    return Engine::FromResult(CompletedEconomyResponse::Make());
}

Engine::Task<ResponsePtr> AnalyticsOnlyProductManager::SpendInternal(std::shared_ptr<AnalyticsOnlyProduct> /*product*/)
{
    return Engine::FromResult(CompletedEconomyResponse::Make());
}
} // namespace Hollin::Economy
