/*
 * Holds the player's unit records and applies economy products to them: cards, upgrades and
 * unlocks. The constructor brings the repository in line with the unit table, and the add and
 * spend methods then change records in memory until Save. Random card products take another path:
 * UnpackAsync turns them into plain UnitCards without touching any record, TryMerge can join such
 * cards per unit, and AddAsync credits them.
 */
#include "Progress/UnitsProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/FailedEconomyResponse.h"
#include "Hollin/Economy/ProductClassName.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"
#include "Hollin/Economy/UnitUpgrade.h"
#include "Hollin/Utils/Array/ListExtensions.h"
#include "Progress/InvalidDataError.h"
#include "Progress/NotImplementedError.h"
#include "engine/Random/Random.h"

namespace Progress
{
using Hollin::Economy::ProductList;
using Hollin::Economy::ProductPtr;
using Hollin::Economy::ResourceAddMode;
using Hollin::Economy::ResponsePtr;
using Hollin::Economy::UnitCards;

namespace
{
// Compares the dynamic type, so a class derived from T does not match. Null is refused before the
// dereference, which lets callers pass unchecked products.
template <class T> bool IsExactly(const ProductPtr& product)
{
    return product != nullptr && typeid(*product) == typeid(T);
}

// Callers compute in 64 bits and narrow here, so a sum past the int range stops at its limit
// instead of wrapping.
int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

UnitsProgress::UnitsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedUnit>> repository,
                             std::shared_ptr<const Meta::UnitsMeta> unitsMeta)
    : _repository(std::move(repository)), _unitsMeta(std::move(unitsMeta))
{
    for (const auto& unit : _unitsMeta->PlayerUnits())
    {
        auto record = Find(unit.Id);
        if (record == nullptr)
        {
            // The table's unlock flag decides the starting state; level and cards take the
            // record's defaults, 1 and 0.
            _repository->Add(std::make_shared<SavedUnit>(unit.Id, unit.IsUnlocked));
        }
        else if (unit.IsUnlocked && !record->IsUnlocked())
        {
            // A unit the table now gives every player; one unlocked in the save stays unlocked either way.
            record->SetUnlocked(true);
        }
    }
}

std::shared_ptr<SavedUnit> UnitsProgress::Find(std::string_view id) const
{
    std::shared_ptr<SavedUnit> record;
    _repository->Find([&](const SavedUnit& unit) { return unit.Id() == id; }, record);
    return record;
}

std::shared_ptr<SavedUnit> UnitsProgress::Get(std::string_view id) const
{
    auto record = Find(id);
    if (record == nullptr)
    {
        throw InvalidDataError("Cant Find Unit: " + std::string(id));
    }
    return record;
}

// Throws InvalidDataError for an unknown id, so the result is not null.
std::shared_ptr<ISavedUnit> UnitsProgress::GetUnit(std::string_view id) const
{
    return Get(id);
}

bool UnitsProgress::CanSpend(const ProductPtr& product)
{
    if (!IsExactly<UnitCards>(product))
    {
        return false;
    }
    // Spending the exact balance is allowed: 5 cards cover an amount of 5 but not 6. An unknown
    // unit throws here rather than answering false.
    return Get(product->Id())->Cards() >= product->Amount();
}

Engine::Task<ResponsePtr> UnitsProgress::SpendAsync(ProductPtr product)
{
    if (!IsExactly<UnitCards>(product))
    {
        throw NotImplementedError(
            "product: " + (product == nullptr ? std::string("null") : Hollin::Economy::ProductClassName::Of(*product)));
    }
    auto unit = Get(product->Id());
    // The balance is not checked here, so ask CanSpend first: 3 cards minus 5 would be stored as
    // -2.
    unit->SetCards(ClampToInt(static_cast<int64_t>(unit->Cards()) - product->Amount()));
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

bool UnitsProgress::CanAdd(const ProductPtr& product)
{
    return IsExactly<Hollin::Economy::UnitUpgrade>(product) || IsExactly<Hollin::Economy::UnitUnlock>(product) ||
           IsExactly<UnitCards>(product);
}

Engine::Task<ResponsePtr> UnitsProgress::AddAsync(ProductPtr product, ResourceAddMode /*addMode*/)
{
    // Checked before the id is read. Null gives a failed response, while an unknown unit id throws
    // from Get below.
    if (product == nullptr)
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    auto unit = Get(product->Id());
    if (IsExactly<Hollin::Economy::UnitUpgrade>(product))
    {
        unit->SetLevel(ClampToInt(static_cast<int64_t>(unit->Level()) + product->Amount()));
    }
    else if (IsExactly<UnitCards>(product))
    {
        unit->SetCards(ClampToInt(static_cast<int64_t>(unit->Cards()) + product->Amount()));
    }
    else if (IsExactly<Hollin::Economy::UnitUnlock>(product))
    {
        unit->SetUnlocked(true);
    }
    else
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    // Reached only after one of the three setters ran, and each of them raises the record's update
    // event.
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

bool UnitsProgress::CanReceive(const ProductPtr& product, ResourceAddMode /*addMode*/)
{
    // Find keeps an unknown unit from throwing, so a product that AddAsync would reject for its id
    // is refused here.
    return product != nullptr && CanAdd(product) && Find(product->Id()) != nullptr;
}

void UnitsProgress::Save()
{
    _repository->SaveAsync().Forget();
}

bool UnitsProgress::CanUnpack(const ProductPtr& resource)
{
    // Unlike IsExactly, the cast also accepts derived classes; null gives false.
    return std::dynamic_pointer_cast<Hollin::Economy::RandUnitCards>(resource) != nullptr;
}

bool UnitsProgress::HasUnlockedUnit() const
{
    return std::ranges::any_of(_repository->GetAll(), [](const auto& unit) { return unit->IsUnlocked(); });
}

bool UnitsProgress::CanUnpackNow(const ProductPtr& resource)
{
    // Mirrors UnpackAsync: null or a non-positive amount unpacks to an empty list and needs no
    // unit, while anything else throws there without an unlocked one. Keep the two conditions in
    // step.
    return resource == nullptr || resource->Amount() <= 0 || HasUnlockedUnit();
}

Engine::Task<ProductList> UnitsProgress::UnpackAsync(ProductPtr resource)
{
    const int cards = resource == nullptr ? 0 : resource->Amount();
    if (cards <= 0)
    {
        co_return ProductList{};
    }
    const int spread = Engine::Random::Range(3, 6);
    std::vector<std::shared_ptr<SavedUnit>> candidates;
    for (const auto& unit : _repository->GetAll())
    {
        if (unit->IsUnlocked())
        {
            candidates.push_back(unit);
        }
    }
    if (candidates.empty())
    {
        throw std::runtime_error("No unlocked unit to give random unit cards to");
    }
    // Asks for no more units than there are cards, because each chosen unit gets one card up
    // front: 2 cards with a spread of 4 ask for 2 units.
    auto chosen = Hollin::Utils::ListExtensions::GetRandomElements(candidates, std::min(cards, spread));
    std::vector<std::shared_ptr<UnitCards>> outcome;
    for (const auto& unit : chosen)
    {
        outcome.push_back(std::make_shared<UnitCards>(unit->Id(), 1));
    }
    // Starts at the number of cards already given, so the total comes out as requested. With 10
    // cards and 4 chosen units, the loop runs for 4 to 9 and deals the remaining 6 one by one at
    // random.
    for (int card = static_cast<int>(outcome.size()); card < cards; ++card)
    {
        Hollin::Utils::ListExtensions::GetRandomElement(outcome)->Add(1);
    }
    co_return ProductList(outcome.begin(), outcome.end());
}

ProductList UnitsProgress::TryMerge(const ProductList& source)
{
    // A vector rather than a map keeps the ids in order of first appearance. With X standing for
    // another product, cards A 2, X, A 3, B 1 become X, A 5, B 1.
    std::vector<std::pair<std::string, int64_t>> sums;
    ProductList others;
    for (const auto& product : source)
    {
        // Null entries also fail this test and pass through with the other products.
        if (!IsExactly<UnitCards>(product))
        {
            others.push_back(product);
            continue;
        }
        auto it = std::ranges::find(sums, product->Id(), &std::pair<std::string, int64_t>::first);
        if (it == sums.end())
        {
            sums.emplace_back(product->Id(), 0);
            // Taken again because emplace_back may reallocate and invalidate the old iterator.
            it = std::prev(sums.end());
        }
        it->second += product->Amount();
    }
    if (sums.empty())
    {
        return source;
    }
    for (const auto& [id, amount] : sums)
    {
        // New objects carry the sums, so the products in the source list keep their amounts.
        others.push_back(std::make_shared<UnitCards>(id, ClampToInt(amount)));
    }
    return others;
}
} // namespace Progress
