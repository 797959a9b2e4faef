#pragma once

#include <memory>
#include <string_view>

#include "Hollin/DataSaving/IRepository.h"
#include "Hollin/Economy/IProductManager.h"
#include "Hollin/Economy/IProductMerger.h"
#include "Hollin/Economy/IProductUnpacker.h"
#include "Meta/UnitsMeta.h"
#include "Progress/IUnitsProgress.h"
#include "Progress/SavedUnit.h"
#include "engine/DI/Ctor.h"

namespace Progress
{
// The player's units: the economy's manager of unit cards, unlocks and upgrades, the unpacker of random unit
// cards (spread over the unlocked units) and the merger of unit cards. A new player gets every table unit at
// level 1, unlocked where the table says so, in memory until the next save.
class UnitsProgress final : public IUnitsProgress,
                            public Hollin::Economy::IProductManager,
                            public Hollin::Economy::IProductUnpacker,
                            public Hollin::Economy::IProductMerger
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Hollin::DataSaving::IRepository<SavedUnit>>, std::shared_ptr<Meta::UnitsMeta>>;
    using Interfaces = Engine::DI::Interfaces<IUnitsProgress, Hollin::Economy::IProductManager,
                                              Hollin::Economy::IProductUnpacker, Hollin::Economy::IProductMerger>;

    UnitsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedUnit>> repository,
                  std::shared_ptr<const Meta::UnitsMeta> unitsMeta);

    [[nodiscard]] std::shared_ptr<ISavedUnit> GetUnit(std::string_view id) const override;

    [[nodiscard]] bool CanSpend(const Hollin::Economy::ProductPtr& product) override;
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr> SpendAsync(Hollin::Economy::ProductPtr product) override;
    [[nodiscard]] bool CanAdd(const Hollin::Economy::ProductPtr& product) override;
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    AddAsync(Hollin::Economy::ProductPtr product, Hollin::Economy::ResourceAddMode addMode) override;
    void Save() override;
    [[nodiscard]] bool CanReceive(const Hollin::Economy::ProductPtr& product,
                                  Hollin::Economy::ResourceAddMode addMode) override;

    [[nodiscard]] bool CanUnpack(const Hollin::Economy::ProductPtr& resource) override;
    [[nodiscard]] Engine::Task<Hollin::Economy::ProductList> UnpackAsync(Hollin::Economy::ProductPtr resource) override;
    [[nodiscard]] bool CanUnpackNow(const Hollin::Economy::ProductPtr& resource) override;

    // Unit cards go behind the other products, one summed amount per unit id.
    [[nodiscard]] Hollin::Economy::ProductList TryMerge(const Hollin::Economy::ProductList& source) override;

private:
    [[nodiscard]] std::shared_ptr<SavedUnit> Find(std::string_view id) const;
    [[nodiscard]] std::shared_ptr<SavedUnit> Get(std::string_view id) const;
    [[nodiscard]] bool HasUnlockedUnit() const;

    std::shared_ptr<Hollin::DataSaving::IRepository<SavedUnit>> _repository;
    std::shared_ptr<const Meta::UnitsMeta> _unitsMeta;
};
} // namespace Progress
