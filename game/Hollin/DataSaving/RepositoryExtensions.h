#pragma once

#include <memory>
#include <vector>

#include "Hollin/DataSaving/IRepository.h"

namespace Hollin::DataSaving::RepositoryExtensions
{
// Empties the repository and starts saving it empty.
template <class T> void ResetAndSave(IRepository<T>& repository)
{
    const std::vector<std::shared_ptr<T>> items = repository.GetAll();
    for (const auto& item : items)
    {
        repository.Remove(item);
    }
    repository.SaveAsync().Forget();
}
} // namespace Hollin::DataSaving::RepositoryExtensions
