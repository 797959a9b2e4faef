/*
 * Keeps one saved level record per talent and pairs it with the talent's table entry on request.
 * The constructor fills gaps in the repository from the table, and the later lookups go by id
 * through Find and FindMeta. Upgrades change the records in memory; writing them out is a separate
 * step through Save.
 */
#include "Progress/TalentsProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Progress/InvalidDataError.h"
#include "Progress/NotImplementedError.h"

namespace Progress
{
using Hollin::Economy::ResourceAddMode;
using Hollin::Economy::ResponsePtr;
using Hollin::Economy::TalentUpgrade;

TalentsProgress::TalentsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedTalent>> repository,
                                 std::shared_ptr<const Meta::TalentsMeta> talentsMeta)
    : _repository(std::move(repository)), _talentsMeta(std::move(talentsMeta))
{
    // Records of talents no longer in the table stay.
    for (const auto& talent : _talentsMeta->Talents())
    {
        // Existing records are left alone, so saved levels survive and a talent is not added
        // twice.
        if (Find(talent.Id) == nullptr)
        {
            _repository->Add(std::make_shared<SavedTalent>(talent.Id));
        }
    }
}

std::shared_ptr<SavedTalent> TalentsProgress::Find(std::string_view id) const
{
    std::shared_ptr<SavedTalent> record;
    _repository->Find([&](const SavedTalent& talent) { return talent.Id() == id; }, record);
    return record;
}

std::shared_ptr<SavedTalent> TalentsProgress::Get(std::string_view id) const
{
    auto record = Find(id);
    if (record == nullptr)
    {
        throw InvalidDataError("Cant Find Talent: " + std::string(id));
    }
    return record;
}

std::shared_ptr<const Meta::TalentMeta> TalentsProgress::FindMeta(std::string_view id) const
{
    const auto& talents = _talentsMeta->Talents();
    auto it = std::ranges::find(talents, id, &Meta::TalentMeta::Id);
    if (it == talents.end())
    {
        return nullptr;
    }
    // Shares the table's lifetime.
    return std::shared_ptr<const Meta::TalentMeta>(_talentsMeta, &*it);
}

// The record is looked up first, so an id missing from both the save and the table ends in
// InvalidDataError, and one missing only from the table in std::out_of_range.
TalentInfo TalentsProgress::GetTalent(std::string_view id) const
{
    auto record = Get(id);
    auto meta = FindMeta(id);
    if (meta == nullptr)
    {
        throw std::out_of_range("Sequence contains no matching element");
    }
    return TalentInfo(std::move(record), std::move(meta));
}

std::vector<TalentInfo> TalentsProgress::GetAll() const
{
    std::vector<TalentInfo> all;
    for (const auto& record : _repository->GetAll())
    {
        // A record whose talent left the table has nothing to show.
        if (auto meta = FindMeta(record->Id()))
        {
            all.emplace_back(record, std::move(meta));
        }
    }
    return all;
}

void TalentsProgress::Save()
{
    _repository->SaveAsync().Forget();
}

Engine::Task<ResponsePtr> TalentsProgress::AddInternal(std::shared_ptr<TalentUpgrade> product,
                                                       ResourceAddMode /*addMode*/)
{
    auto record = Get(product->Id());
    // Added in 64 bits so the sum cannot overflow before it is limited: level 3 plus 2 gives 5,
    // while 2147483647 plus 1 stays at 2147483647.
    const int64_t level = static_cast<int64_t>(record->Level()) + product->Amount();
    record->SetLevel(static_cast<int>(std::min<int64_t>(level, std::numeric_limits<int>::max())));
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

Engine::Task<ResponsePtr> TalentsProgress::SpendInternal(std::shared_ptr<TalentUpgrade> /*product*/)
{
    // The co_return below makes this a coroutine, so the exception passes through the task's
    // promise.
    throw NotImplementedError("product: TalentUpgrade");
    co_return nullptr;
}

bool TalentsProgress::CanReceiveInternal(const std::shared_ptr<TalentUpgrade>& product, ResourceAddMode /*addMode*/)
{
    // Find rather than Get, so an unknown talent answers false instead of throwing.
    return Find(product->Id()) != nullptr;
}
} // namespace Progress
