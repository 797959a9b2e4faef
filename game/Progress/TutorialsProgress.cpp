#include "Progress/TutorialsProgress.h"

#include <string>
#include <utility>

#include "Progress/ListStoreExtensions.h"

namespace Progress
{
TutorialsProgress::TutorialsProgress(std::shared_ptr<IListStore<SavedTutorial>> repository)
    : _repository(std::move(repository))
{
}

std::shared_ptr<SavedTutorial> TutorialsProgress::Find(std::string_view id) const
{
    return ListStoreExtensions::Find(*_repository, [&](const SavedTutorial& tutorial) { return tutorial.Id() == id; });
}

bool TutorialsProgress::IsCompleted(std::string_view id) const
{
    return Find(id) != nullptr;
}

void TutorialsProgress::CompleteTutorial(std::string_view id)
{
    if (IsCompleted(id))
    {
        return;
    }
    _repository->Add(std::make_shared<SavedTutorial>(std::string(id)));
    _repository->Save();
}

void TutorialsProgress::ResetTutorial(std::string_view id)
{
    auto record = Find(id);
    if (record == nullptr)
    {
        return;
    }
    _repository->Remove(record);
    _repository->Save();
}
} // namespace Progress
