/*
 * Spends and adds lists of products by unpacking them, sorting and merging the parts, and handing
 * each merged product to a manager. Spending runs in up to two rounds, with ad products in the
 * first, while adding runs in one. CanSpend and CanAddResources answer beforehand whether a list
 * would be accepted, and start no spend or add themselves. Exceptions thrown inside the two async
 * operations are logged and become a failed result, but those from the two checks reach the
 * caller. The managers, unpackers and mergers are tried in list order, so that order sets their
 * priority.
 */
#include "Hollin/Economy/ProductsService.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Hollin/Economy/AbstractAdProduct.h"
#include "Hollin/Economy/EconomyResponseExtensions.h"
#include "Hollin/Economy/FailedEconomyTransactionResult.h"
#include "Hollin/Economy/ProductClassName.h"
#include "engine/Async/WhenAll.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
namespace
{
// A null response counts as a failure. An empty list counts as success, so an operation with
// nothing to wait for succeeds.
bool AllSucceeded(const std::vector<ResponsePtr>& responses)
{
    for (const auto& response : responses)
    {
        if (response == nullptr || !response->Success())
        {
            return false;
        }
    }
    return true;
}

void Append(std::vector<ResponsePtr>& to, std::vector<ResponsePtr> from)
{
    for (auto& item : from)
    {
        to.push_back(std::move(item));
    }
}

void Append(ProductManagerList& to, const ProductManagerList& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// Products whose spend waits for the player (a video) go first, so nothing else is spent if it fails.
bool WaitsForPlayer(const ProductPtr& product)
{
    // The cast also yields null for a null product, which therefore goes with the products that
    // don't wait.
    return std::dynamic_pointer_cast<AbstractAdProduct>(product) != nullptr;
}
} // namespace

ProductsService::ProductsService(ProductManagerList productManagers, ProductUnpackerList unpackers,
                                 ProductMergerList mergers, std::shared_ptr<IResourcesSorter> sorter)
    : _productManagers(std::move(productManagers)), _unpackers(std::move(unpackers)), _mergers(std::move(mergers)),
      _sorter(std::move(sorter))
{
}

bool ProductsService::CanSpend(const ProductList& resources)
{
    // Merging first lets a manager judge a total: if a merger joins two prices of 60 into one of
    // 120, the manager is asked about 120 instead of 60 twice.
    for (const auto& product : TryMergeProducts(resources))
    {
        if (FindSpender(product) == nullptr)
        {
            return false;
        }
    }
    return true;
}

ProductList ProductsService::TryMergeProducts(const ProductList& resources)
{
    ProductList merged = resources;
    for (const auto& merger : _mergers)
    {
        // Each merger works on the output of the one before it, so their order can change the
        // result. Without mergers the list comes back as it was.
        merged = merger->TryMerge(merged);
    }
    return merged;
}

Engine::Task<ProductList> ProductsService::UnpackAndSortResources(ProductList resources)
{
    ProductList result;
    for (const auto& product : resources)
    {
        // Products are unpacked one at a time, so the sorter receives the parts in the order of
        // the products they came from. With a sorter that keeps its input order, A followed by a
        // bundle of B and C gives A, B, C.
        auto outcome = co_await UnpackRecursive(product);
        result.insert(result.end(), outcome.begin(), outcome.end());
    }
    co_return _sorter->Sort(std::move(result));
}

// Expands a product depth first. The first unpacker that accepts it is the only one used, and each
// part goes through the whole unpacker list again, so bundles inside bundles are opened too. The
// recursion ends only at products that no unpacker accepts, so an unpacker must not keep returning
// parts that are accepted again. A bundle without parts gives an empty list.
Engine::Task<ProductList> ProductsService::UnpackRecursive(ProductPtr product)
{
    for (const auto& unpacker : _unpackers)
    {
        if (!unpacker->CanUnpack(product))
        {
            continue;
        }
        auto unpacking = unpacker->UnpackAsync(product);
        auto parts = co_await unpacking;
        ProductList outcome;
        for (const auto& part : parts)
        {
            auto inner = co_await UnpackRecursive(part);
            outcome.insert(outcome.end(), inner.begin(), inner.end());
        }
        co_return outcome;
    }
    co_return ProductList{product};
}

Engine::Task<EconomyTransactionResultPtr> ProductsService::SpendResourcesAsync(ProductList resources)
{
    std::exception_ptr failure;
    try
    {
        auto unpacked = co_await UnpackAndSortResources(std::move(resources));
        auto merged = TryMergeProducts(unpacked);

        // Splits the merged list while keeping the order within each half: gold, video, gems
        // becomes video in waiting and gold, gems in rest.
        ProductList waiting;
        ProductList rest;
        for (const auto& product : merged)
        {
            (WaitsForPlayer(product) ? waiting : rest).push_back(product);
        }

        std::vector<ResponsePtr> responses;
        ProductManagerList changedManagers;
        if (!waiting.empty())
        {
            auto handOut = HandOutSpend(waiting);
            Append(changedManagers, handOut.Managers);
            auto waitingAnswers = co_await Engine::WhenAll(std::move(handOut.Answers));
            Append(responses, std::move(waitingAnswers));
            // While the video played, another transaction may have spent what this one is about to spend.
            if (!AllSucceeded(responses) || !CanSpend(rest))
            {
                // Returns before the rest is handed out, so neither a failed video nor a price
                // that can no longer be met starts any of the other spends.
                co_return std::make_shared<EconomyTransactionResult>(
                    false, ProductList{}, unpacked, changedManagers,
                    EconomyResponseExtensions::GetAdditionalData(responses));
            }
        }
        auto handOut = HandOutSpend(rest);
        Append(changedManagers, handOut.Managers);
        auto answers = co_await Engine::WhenAll(std::move(handOut.Answers));
        Append(responses, std::move(answers));

        // Success covers the answers of both rounds. The spent list reported is the unpacked one
        // from before merging, whereas AddResourcesAsync reports the merged list as received.
        co_return std::make_shared<EconomyTransactionResult>(AllSucceeded(responses), ProductList{}, unpacked,
                                                             changedManagers,
                                                             EconomyResponseExtensions::GetAdditionalData(responses));
    }
    catch (...)
    {
        // Keeps the exception alive beyond the catch block, so that it can be described in the log
        // below.
        failure = std::current_exception();
    }
    Engine::Log::Error(fmt::format("Failed To Spend Resources: {}", Engine::DescribeException(failure)));
    co_return std::make_shared<FailedEconomyTransactionResult>();
}

Engine::Task<EconomyTransactionResultPtr> ProductsService::AddResourcesAsync(ProductList resources,
                                                                             ResourceAddMode addMode)
{
    std::exception_ptr failure;
    try
    {
        auto unpacked = co_await UnpackAndSortResources(std::move(resources));
        auto merged = TryMergeProducts(unpacked);
        auto handOut = HandOutAdd(merged, addMode);
        auto responses = co_await Engine::WhenAll(std::move(handOut.Answers));
        co_return std::make_shared<EconomyTransactionResult>(AllSucceeded(responses), merged, ProductList{},
                                                             handOut.Managers,
                                                             EconomyResponseExtensions::GetAdditionalData(responses));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    Engine::Log::Error(fmt::format("Failed To Add Resources: {}", Engine::DescribeException(failure)));
    co_return std::make_shared<FailedEconomyTransactionResult>();
}

// Splits the list in two. A product with an unpacker is judged by CanUnpackNow alone, without
// looking at its parts, and the others are merged and put to the managers. Nothing is unpacked
// here, which is why this can be an ordinary function and not a task.
bool ProductsService::CanAddResources(const ProductList& resources, ResourceAddMode addMode)
{
    ProductList plain;
    for (const auto& product : resources)
    {
        IProductUnpacker* unpacker = nullptr;
        for (const auto& candidate : _unpackers)
        {
            if (candidate->CanUnpack(product))
            {
                // A borrowed pointer, valid because _unpackers keeps owning the object. The search
                // stops at the first match, the same choice that UnpackRecursive makes.
                unpacker = candidate.get();
                break;
            }
        }
        if (unpacker == nullptr)
        {
            plain.push_back(product);
        }
        else if (!unpacker->CanUnpackNow(product))
        {
            return false;
        }
    }
    for (const auto& product : TryMergeProducts(plain))
    {
        auto* manager = FindAdder(product);
        if (manager == nullptr)
        {
            LogMissingManager(product);
            return false;
        }
        // CanAdd picked the manager, and CanReceive now asks it about this amount and mode. A
        // refusal is final, as no later manager is tried.
        if (!manager->CanReceive(product, addMode))
        {
            return false;
        }
    }
    return true;
}

IProductManager* ProductsService::FindSpender(const ProductPtr& product) const
{
    for (const auto& manager : _productManagers)
    {
        if (manager->CanSpend(product))
        {
            return manager.get();
        }
    }
    return nullptr;
}

IProductManager* ProductsService::FindAdder(const ProductPtr& product) const
{
    for (const auto& manager : _productManagers)
    {
        if (manager->CanAdd(product))
        {
            return manager.get();
        }
    }
    return nullptr;
}

// Finds the owning pointer for a raw one returned by FindSpender or FindAdder, by comparing
// addresses. Wrapping the raw pointer in a new shared_ptr instead would create a second owner and
// delete the manager twice.
ProductManagerPtr ProductsService::Shared(IProductManager* manager) const
{
    for (const auto& candidate : _productManagers)
    {
        if (candidate.get() == manager)
        {
            return candidate;
        }
    }
    return nullptr;
}

ProductsService::HandOut ProductsService::HandOutSpend(const ProductList& products) const
{
    HandOut handOut;
    for (const auto& product : products)
    {
        auto* manager = FindSpender(product);
        if (manager == nullptr)
        {
            LogMissingManager(product);
            continue;
        }
        // One entry per accepted product, without removing duplicates: a manager that takes three
        // products is listed three times.
        handOut.Managers.push_back(Shared(manager));
        handOut.Answers.push_back(manager->SpendAsync(product));
    }
    return handOut;
}

ProductsService::HandOut ProductsService::HandOutAdd(const ProductList& products, ResourceAddMode addMode) const
{
    HandOut handOut;
    for (const auto& product : products)
    {
        auto* manager = FindAdder(product);
        if (manager == nullptr)
        {
            LogMissingManager(product);
            continue;
        }
        handOut.Managers.push_back(Shared(manager));
        handOut.Answers.push_back(manager->AddAsync(product, addMode));
    }
    return handOut;
}

void ProductsService::LogMissingManager(const ProductPtr& product)
{
    // ProductClassName::Of needs a real object to refer to, so a null product is written as "null"
    // instead.
    Engine::Log::Error(fmt::format("Failed To Find ResourceManager. ResourceId: {}",
                                   product == nullptr ? std::string("null") : ProductClassName::Of(*product)));
}
} // namespace Hollin::Economy
