/*
 * Treats a tutorial as completed exactly when the repository holds a record with its id, so
 * completing adds a record and resetting removes it.
 */
#include "Progress/TutorialsProgress.h"

#include <string>
#include <utility>

namespace Progress
{
TutorialsProgress::TutorialsProgress(std::shared_ptr<Hollin::DataSaving::IRepository<SavedTutorial>> repository)
    : _repository(std::move(repository))
{
}

std::shared_ptr<SavedTutorial> TutorialsProgress::Find(std::string_view id) const
{
    std::shared_ptr<SavedTutorial> record;
    // The record stays null when nothing matches, which the callers take as not completed.
    _repository->Find([&](const SavedTutorial& tutorial) { return tutorial.Id() == id; }, record);
    return record;
}

bool TutorialsProgress::IsCompleted(std::string_view id) const
{
    return Find(id) != nullptr;
}

void TutorialsProgress::CompleteTutorial(std::string_view id)
{
    // Keeps ids unique, so one Remove in ResetTutorial is enough to undo a completion.
    if (IsCompleted(id))
    {
        return;
    }
    _repository->Add(std::make_shared<SavedTutorial>(std::string(id)));
    _repository->SaveAsync().Forget();
}

void TutorialsProgress::ResetTutorial(std::string_view id)
{
    auto record = Find(id);
    if (record == nullptr)
    {
        return;
    }
    _repository->Remove(record);
    _repository->SaveAsync().Forget();
}
} // namespace Progress
