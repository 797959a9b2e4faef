/*
 * Runs a transaction against the products service and turns each outcome into a completed or a
 * failed process result. The purchase overload checks first, then spends, and adds only after the
 * spend has succeeded. The collection overload has no price and goes straight to adding. The order
 * matters because a spend is not undone here if a later step fails.
 */
#include "Hollin/Economy/ResourceProcessor.h"

#include <exception>
#include <utility>

#include "Hollin/Economy/CompletedResourceProcess.h"
#include "Hollin/Economy/EconomyTransactionResultExtensions.h"
#include "Hollin/Economy/FailedResourceProcess.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
namespace
{
// The first text means a check refused the price before any spend, the second that the spend
// itself failed. kFailedToAdd serves both the check and the actual addition of a purchase, and the
// last one belongs to the collection path.
constexpr const char* kCantSpend = "Cant Spend";
constexpr const char* kFailedToSpend = "Failed To Spend";
constexpr const char* kFailedToAdd = "Failed To Add";
constexpr const char* kFailedToAddCollection = "Failed to add";
} // namespace

ResourceProcessor::ResourceProcessor(std::shared_ptr<ProductsService> productsService)
    : _productsService(std::move(productsService))
{
}

// Returns true when spending may start. Each path that returns false first sets failure to one of
// the constants above, so Process can use it without a null test.
bool ResourceProcessor::CheckBeforeSpending(const ProductList& toSpend, const ProductList& toReceive,
                                            ResourceAddMode addMode, const char*& failure)
{
    // A lookup that fails inside a check (a currency or unit nobody holds) is a failed transaction, not an
    // exception out of the purchase.
    try
    {
        if (!_productsService->CanSpend(toSpend))
        {
            failure = kCantSpend;
            return false;
        }
    }
    catch (...)
    {
        Engine::Log::Exception(std::current_exception());
        failure = kCantSpend;
        return false;
    }
    // Nothing spent is ever refunded, so an addition that would fail must be found before the price is paid.
    if (toSpend.empty())
    {
        // With no price there is nothing to lose, so the receiving side isn't checked here. A
        // problem there shows up as a failed AddResourcesAsync instead.
        return true;
    }
    try
    {
        if (!_productsService->CanAddResources(toReceive, addMode))
        {
            failure = kFailedToAdd;
            return false;
        }
    }
    catch (...)
    {
        Engine::Log::Exception(std::current_exception());
        failure = kFailedToAdd;
        return false;
    }
    return true;
}

Engine::Task<ResourceProcessResultPtr> ResourceProcessor::Process(ProductList toSpend, ProductList toReceive,
                                                                  ResourceAddMode addMode)
{
    const char* failure = nullptr;
    if (!CheckBeforeSpending(toSpend, toReceive, addMode, failure))
    {
        co_return std::make_shared<FailedResourceProcess>(failure);
    }
    // Both lists are moved into their calls, which is possible only because the checks have
    // already finished reading them.
    auto spending = _productsService->SpendResourcesAsync(std::move(toSpend));
    auto spend = co_await spending;
    if (!spend->Success)
    {
        co_return std::make_shared<FailedResourceProcess>(kFailedToSpend);
    }
    auto adding = _productsService->AddResourcesAsync(std::move(toReceive), addMode);
    auto add = co_await adding;
    if (!add->Success)
    {
        co_return std::make_shared<FailedResourceProcess>(kFailedToAdd);
    }
    // The spend result holds what was paid and the add result what was gained, so the two are
    // joined into one outcome for the caller.
    auto merged = EconomyTransactionResultExtensions::MergeWith(*spend, *add);
    co_return std::make_shared<CompletedResourceProcess>(std::move(merged.Spent), std::move(merged.Received),
                                                         std::move(merged.ChangedManagers),
                                                         std::move(merged.AdditionalData));
}

Engine::Task<ResourceProcessResultPtr> ResourceProcessor::Process(ProductList toReceive, ResourceAddMode addMode)
{
    auto adding = _productsService->AddResourcesAsync(std::move(toReceive), addMode);
    auto add = co_await adding;
    if (!add->Success)
    {
        co_return std::make_shared<FailedResourceProcess>(kFailedToAddCollection);
    }
    co_return std::make_shared<CompletedResourceProcess>(std::move(add->Spent), std::move(add->Received),
                                                         std::move(add->ChangedManagers),
                                                         std::move(add->AdditionalData));
}
} // namespace Hollin::Economy
