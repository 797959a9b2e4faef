/*
 * Declares the store of completed tutorials, in which the presence of a record is the whole state.
 * Both changing methods look the id up first and write only when something changes.
 */
#pragma once

#include <memory>

#include "Hollin/DataSaving/IRepository.h"
#include "Progress/ITutorialsProgress.h"
#include "Progress/SavedTutorial.h"
#include "engine/DI/Ctor.h"

namespace Progress
{
// Every change is saved at once.
class TutorialsProgress final : public ITutorialsProgress
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::DataSaving::IRepository<SavedTutorial>>>;
    using Interfaces = Engine::DI::Interfaces<ITutorialsProgress>;

    explicit TutorialsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedTutorial>> repository);

    void CompleteTutorial(std::string_view id) override;
    // Does nothing when the tutorial was not completed.
    void ResetTutorial(std::string_view id) override;
    [[nodiscard]] bool IsCompleted(std::string_view id) const override;

private:
    // Null when the tutorial has no record.
    [[nodiscard]] std::shared_ptr<SavedTutorial> Find(std::string_view id) const;

    std::shared_ptr<Hollin::DataSaving::IRepository<SavedTutorial>> _repository;
};
} // namespace Progress
