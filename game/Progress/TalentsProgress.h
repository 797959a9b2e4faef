/*
 * Serves talent levels to two sides: the economy raises them through the protected product hooks,
 * and the rest of the game reads them through ITalentsProgress as record and table entry together.
 * Both sides work on the same repository records, so a level that was just raised is visible in
 * the next read, before any save.
 */
#pragma once

#include <memory>

#include "Hollin/DataSaving/IRepository.h"
#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Meta/TalentsMeta.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/SavedTalent.h"
#include "engine/DI/Ctor.h"

namespace Progress
{
// The player's talent levels: the economy's manager of TalentUpgrade. A new player gets every table talent at
// level 0, in memory until the next save.
class TalentsProgress final : public Hollin::Economy::AbstractProductManager<Hollin::Economy::TalentUpgrade>,
                              public ITalentsProgress
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::DataSaving::IRepository<SavedTalent>>,
                                    std::shared_ptr<Meta::TalentsMeta>>;
    using Interfaces = Engine::DI::Interfaces<ITalentsProgress, Hollin::Economy::IProductManager>;

    TalentsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedTalent>> repository,
                    std::shared_ptr<const Meta::TalentsMeta> talentsMeta);

    // AddInternal does not save by itself, so a raised level reaches the file only after a save.
    void Save() override;

    [[nodiscard]] TalentInfo GetTalent(std::string_view id) const override;
    [[nodiscard]] std::vector<TalentInfo> GetAll() const override;

protected:
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    AddInternal(std::shared_ptr<Hollin::Economy::TalentUpgrade> product,
                Hollin::Economy::ResourceAddMode addMode) override;
    // Agrees with SpendInternal, which throws: upgrades can be received but not spent.
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Hollin::Economy::TalentUpgrade>& /*product*/) override
    {
        return false;
    }
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Hollin::Economy::TalentUpgrade> product) override;
    [[nodiscard]] bool CanReceiveInternal(const std::shared_ptr<Hollin::Economy::TalentUpgrade>& product,
                                          Hollin::Economy::ResourceAddMode addMode) override;

private:
    // Null when no record has the id; Get turns that case into an exception.
    [[nodiscard]] std::shared_ptr<SavedTalent> Find(std::string_view id) const;
    [[nodiscard]] std::shared_ptr<SavedTalent> Get(std::string_view id) const;
    // Null when the table lacks the id. The result co-owns the whole table, so the entry outlives
    // this service if a caller keeps it.
    [[nodiscard]] std::shared_ptr<const Meta::TalentMeta> FindMeta(std::string_view id) const;

    std::shared_ptr<Hollin::DataSaving::IRepository<SavedTalent>> _repository;
    std::shared_ptr<const Meta::TalentsMeta> _talentsMeta;
};
} // namespace Progress
